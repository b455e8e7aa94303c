#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

class UserModel;

/// The developer's copies of the farm. Each is a whole player in the save's own form, kept in the same preference store
/// under the main save's key followed directly by the slot's name, and every write is made durable at once, in one
/// transaction, or not at all.
namespace SaveSlots {

/// "Key_1" to "Key_9", in order.
std::vector<std::string> SlotNames();
/// The store's key of a slot, by its name.
std::string SlotKey(std::string_view slotName);
/// Where a restore keeps the farm that it replaced, so that the farm is never lost to a mistaken tap.
std::string ReplacedFarmKey();

/// The farm kept under the key; null when there is none or it cannot be read.
std::shared_ptr<UserModel> Read(std::string_view key);
/// Tells DamagedKeys of every copy, and of the replaced farm, that cannot be read. They are left as they are.
void ReportDamaged();
/// Gives the live farm the description and keeps a copy of it under the key. False when it could not be made
/// durable: the key then keeps what it had.
bool Store(std::string_view key, const std::string& description);
/// Deletes the copy durably on its own, leaving whatever else is pending for the next save.
bool Clear(std::string_view key);
/// Puts the farm under the key in the place of the live one, in the main save and in play, and keeps the farm that it
/// replaces under `ReplacedFarmKey`, both in the same transaction. The farm in play is then brought up to date as at
/// start-up. False, with nothing changed, when there is no farm under the key or the write failed.
bool Restore(std::string_view key);

} // namespace SaveSlots

} // namespace paddock
