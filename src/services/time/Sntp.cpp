/*
 * Builds an SNTP request and turns a server's answer into milliseconds since 1970. The request
 * must be kept, since ReadTime compares its token with the one echoed in the reply.
 */
#include "services/time/Sntp.h"

#include <stdexcept>

namespace paddock::Sntp {
namespace {

constexpr size_t kPacketSize = 48;
constexpr size_t kOriginateAt = 24;
constexpr size_t kTransmitAt = 40;
constexpr size_t kStampSize = 8;
constexpr char kVersion3Client = 0x1B;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr int kLastStratum = 15;
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr int64_t kSecondsPerEra = int64_t{1} << 32;

uint64_t StampAt(std::string_view packet, size_t offset) {
    uint64_t stamp = 0;
    // The most significant byte comes first. The cast keeps bytes of 0x80 and above from being
    // sign-extended over the bits already gathered.
    for (const char part : packet.substr(offset, kStampSize))
        stamp = stamp << 8 | static_cast<uint8_t>(part);
    return stamp;
}

void Require(bool condition, const char* problem) {
    if (!condition)
        throw std::runtime_error(std::string("the time server's answer ") + problem);
}

} // namespace

std::string Request(uint64_t token) {
    std::string packet(kPacketSize, '\0');
    packet.front() = kVersion3Client;
    // Fills bytes 47 down to 40, lowest byte of the token last in the packet.
    for (size_t index = kPacketSize; index-- > kTransmitAt; token >>= 8)
        packet[index] = static_cast<char>(token);
    return packet;
}

int64_t ReadTime(std::string_view reply, std::string_view request) {
    // Comes first, because the later checks read fixed positions within these 48 bytes.
    Require(reply.size() >= kPacketSize, "is too short");
    Require((reply[0] & kModeMask) == kServerMode, "is not from a server");
    const auto stratum = static_cast<uint8_t>(reply[1]);
    Require(stratum >= 1 && stratum <= kLastStratum, "says that its clock is not set");
    Require(StampAt(reply, kOriginateAt) == StampAt(request, kTransmitAt), "is not for this request");
    const uint64_t transmit = StampAt(reply, kTransmitAt);
    Require(transmit != 0, "holds no time");

    auto seconds = static_cast<int64_t>(transmit >> 32);
    // A count in the lower half is taken as the next era, so 0 means 4,294,967,296 seconds after
    // 1900.
    if (seconds < kSecondsPerEra / 2)
        seconds += kSecondsPerEra; // the count wraps in 2036
    // The low 32 bits are a fraction of a second: 0x80000000 * 1000 >> 32 is 500.
    const auto milliseconds = static_cast<int64_t>((transmit & 0xFFFF'FFFF) * 1000 >> 32);
    return (seconds - kSecondsFrom1900To1970) * 1000 + milliseconds;
}

} // namespace paddock::Sntp
