#pragma once

#include <functional>
#include <string>

namespace paddock {

/// How a rewarded video ended.
enum class AdCloseType { NONE = 0, LOAD_FAILED = 1, CLOSE = 2, FINISHED = 3 };

/// A provider of adverts. Any callback may be empty, and all are called on the main thread.
class AdInterface {
public:
    virtual ~AdInterface() = default;

    virtual bool IsReadying(const std::string& adName) = 0;
    virtual void LoadAd(std::function<void(bool ready)> callback) = 0;
    /// `callback` may be called more than once: a video watched to its end is FINISHED and then CLOSE.
    virtual void ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                        std::function<void()> onAdShow) = 0;
    virtual void ShowPlaqueAd(const std::string& adPosition, std::function<void(bool shown)> callback) = 0;
};

/// The provider of a platform that has none: nothing is ever ready.
class AdInterfaceDefault final : public AdInterface {
public:
    bool IsReadying(const std::string& adName) override;
    void LoadAd(std::function<void(bool)> callback) override;
    void ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                std::function<void()> onAdShow) override;
    void ShowPlaqueAd(const std::string& adPosition, std::function<void(bool)> callback) override;
};

} // namespace paddock
