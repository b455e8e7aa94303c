#include "engine/net/Mail.h"

#include "engine/core/Log.h"
#include "engine/net/CurlTransfer.h"
#include "engine/storage/Base64.h"

#include <fmt/format.h>

#include <algorithm>

namespace paddock {
namespace {

/// How many bytes go into one line, so that their Base64 stays within the line lengths that mail allows.
constexpr size_t kBodyBytesPerLine = 57;
constexpr size_t kSubjectBytesPerLine = 36;

/// A name or address may not hold what would start another header, command or part of the server's address.
bool IsPlain(std::string_view text, std::string_view forbidden) {
    return !text.empty() && std::ranges::none_of(text, [&](char letter) {
        return static_cast<uint8_t>(letter) <= ' ' || forbidden.find(letter) != std::string_view::npos;
    });
}

std::string EncodeSubject(std::string_view subject) {
    std::string encoded;
    while (!subject.empty()) {
        size_t length = std::min(kSubjectBytesPerLine, subject.size());
        while (length < subject.size() && (subject[length] & 0xC0) == 0x80)
            ++length; // each piece must hold whole characters
        encoded += fmt::format("{} =?UTF-8?B?{}?=", encoded.empty() ? "" : "\r\n", ToBase64(subject.substr(0, length)));
        subject.remove_prefix(length);
    }
    return encoded;
}

std::string Compose(const Mail& mail) {
    std::string text = fmt::format("From: <{}>\r\nTo: <{}>\r\nSubject:{}\r\nMIME-Version: 1.0\r\n"
                                   "Content-Type: text/plain; charset=UTF-8\r\n"
                                   "Content-Transfer-Encoding: base64\r\n\r\n",
                                   mail.from, mail.to, EncodeSubject(mail.subject));
    for (size_t start = 0; start < mail.body.size(); start += kBodyBytesPerLine)
        text += ToBase64(std::string_view(mail.body).substr(start, kBodyBytesPerLine)) + "\r\n";
    return text;
}

size_t Supply(char* buffer, size_t, size_t capacity, void* source) {
    auto& unsent = *static_cast<std::string_view*>(source);
    const size_t count = unsent.copy(buffer, capacity);
    unsent.remove_prefix(count);
    return count;
}

bool Submit(CurlTransfer& transfer, const Mail& mail) {
    const std::string text = Compose(mail);
    std::string_view unsent = text;
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!mail.trustedCertificates.empty())
        transfer.Set(CURLOPT_CAINFO, mail.trustedCertificates.c_str());
    transfer.Set(CURLOPT_USERNAME, mail.from.c_str());
    transfer.Set(CURLOPT_PASSWORD, mail.password.c_str());
    transfer.Set(CURLOPT_MAIL_FROM, mail.from.c_str());
    transfer.SetList(CURLOPT_MAIL_RCPT, mail.to);
    transfer.Set(CURLOPT_UPLOAD, 1L);
    transfer.Set(CURLOPT_READFUNCTION, &Supply);
    transfer.Set(CURLOPT_READDATA, &unsent);
    const std::string error = transfer.Run();
    if (!error.empty())
        Log::Error("邮件发送失败：{}", error);
    return error.empty();
}

} // namespace

Pending<bool> SendMail(Mail mail) {
    if (!IsPlain(mail.server, "/@?#") || !IsPlain(mail.from, "<>") || !IsPlain(mail.to, "<>")) {
        Log::Error("邮件发送失败：服务器或地址无效");
        return Pending<bool>::Ready(false);
    }
    auto transfer =
        std::make_unique<CurlTransfer>(fmt::format("smtp://{}:{}", mail.server, mail.port), "smtp", mail.timeout);
    return Pending<bool>::InBackground([owned = std::move(transfer), mail = std::move(mail)]() mutable {
        const auto running = std::move(owned);
        return Submit(*running, mail);
    });
}

} // namespace paddock
