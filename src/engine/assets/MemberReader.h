#pragma once

#include <span>

#include "engine/assets/XmlElement.h"
#include "engine/core/Reflection.h"

namespace paddock {

/// Sets described members from XML. Links and handlers mean something only in a tree, so a subclass supplies them.
class MemberReader {
public:
    virtual ~MemberReader() = default;

    /// Sets every member that `element` gives.
    void ReadRecord(const XmlElement& element, Instance record);

    /// Gives an attribute, or a child element, to the first of `objects` that has such a member. Fails if none has.
    void ReadAttribute(const XmlElement& element, std::string_view name, std::string_view value,
                       std::span<const Instance> objects);
    void ReadChild(const XmlElement& child, std::span<const Instance> objects);

    void ReadElement(const XmlElement& element, Member member);

protected:
    virtual void ReadLink(std::string_view text, Member link);
    virtual void ReadHandler(std::string_view text, Handler& handler);

private:
    void ReadText(std::string_view text, Member member);
    void ReadShared(const XmlElement& element, Member pointer);
    void ReadEntry(const XmlElement& element, Member map);
};

} // namespace paddock
