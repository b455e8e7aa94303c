#pragma once

#include "services/publisher/PublisherSdk.h"

namespace paddock {

/// Takes the publisher's place on a desktop. The pages are local files; there are no adverts, no store to rate the
/// game in and no exit dialog. Statistics go nowhere but the log, where the adapter writes each of them already.
class DesktopSdk : public PublisherSdk {
public:
    bool IsAdReady(const std::string&) override { return false; }
    void OpenAd(const std::string& position, AdResultHandler onResult, AdPlayHandler onPlay) override;

    void RecordEvent(const std::string&, const Attributes&) override {}
    void RecordLevelStart(const std::string&) override {}
    void RecordLevelFinish(const std::string&, const std::string&) override {}
    void RecordLevelFail(const std::string&, const std::string&) override {}

    void OpenPrivacyPolicy() override;
    void OpenUserAgreement() override;
    bool RequestRating() override { return false; }

    bool HasExitDialog() override { return false; }
    void OpenExitDialog() override {}
};

} // namespace paddock
