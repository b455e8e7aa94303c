#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TextForm.h"

namespace paddock {

/// One element of a content file. It remembers where it was written, so that every complaint names file and line.
struct XmlElement {
    /// The root element of the .xml file at an address.
    static std::shared_ptr<XmlElement> Load(std::string_view address);
    static XmlElement Parse(std::string_view text, std::string fileName);

    /// Throws a `ContentError` that names this element's place.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs `work`, turning whatever it throws into a failure at this element.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    const std::string& Require(std::string_view attribute) const;

    /// An attribute read as a `T`, or `fallback` when it is absent.
    template <class T>
    T Get(std::string_view attribute, T fallback = {}) const {
        const std::string* value = attributes.Find(attribute);
        return value ? Blame([&] { return TextForm<T>::Parse(*value); }) : fallback;
    }

    std::string tag;
    OrderedMap<std::string, std::string> attributes;
    std::string text; ///< Without the white space at either end of each line.
    std::vector<XmlElement> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

} // namespace paddock
