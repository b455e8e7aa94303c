#pragma once

#include "engine/core/TypeOf.h"
#include "engine/storage/XmlForm.h"

namespace paddock::Serialization {

/// A map that is stored under a class name of its own, and reads and writes its entries as XML.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    using StoredAs = OrderedMap<TKey, TValue>;
    static constexpr std::string_view kStoredName = "Serialization.SerializableDictionary";

    using StoredAs::StoredAs;
    explicit SerializableDictionary(StoredAs dictionary) : StoredAs(std::move(dictionary)) {}

    static std::optional<std::string> GetSchema() { return std::nullopt; }

    /// Adds the items inside one element. A key that is present already ends the read with an exception.
    void ReadXml(std::string_view element) { XmlForm::ReadItems(element, Entries()); }

    /// The items alone: the element around them is the caller's.
    std::string WriteXml() const { return XmlForm::WriteItems(Entries()); }

private:
    Member Entries() const { return {&TypeOf<StoredAs>(), const_cast<StoredAs*>(static_cast<const StoredAs*>(this))}; }
};

} // namespace paddock::Serialization
