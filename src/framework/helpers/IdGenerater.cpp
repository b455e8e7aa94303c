/*
 * Packs a process number and a counter, with or without a time, into 64-bit ids and unpacks them
 * again. Both layouts keep the process in the low 18 bits, so GetProcess reads either kind. The
 * counters and the process number live in one shared IdCounters, so SetProcess must run before the
 * first id that should carry the number.
 */
#include "framework/helpers/IdGenerater.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "framework/helpers/TimeHelper.h"

namespace paddock {

namespace {

constexpr int kCounterShift = 18;
constexpr int kTimeShift = 34;
constexpr int64_t kProcessMask = (1 << kCounterShift) - 1;
constexpr uint32_t kLastSafeCounter = 65534;

struct IdCounters {
    int process = 0;
    uint32_t value = 0;
    uint64_t MaxConfigSceneId = 1024000;
    int64_t lastTime = 0;
};

} // namespace

// Process 1, value 2 and time 3 pack to 51540131841. The time is shifted as unsigned, since a
// signed shift would fill a negative id's upper bits with ones; the 16-bit cast cuts the time off
// the value.
IdStruct::IdStruct(int64_t id)
    : IdStruct(IdGenerater::GetProcess(id), static_cast<uint32_t>(static_cast<uint64_t>(id) >> kTimeShift),
               static_cast<uint16_t>(id >> kCounterShift)) {}

int64_t IdStruct::ToLong() const {
    return static_cast<int64_t>(static_cast<uint32_t>(Process) | uint64_t{Value} << kCounterShift |
                                uint64_t{Time} << kTimeShift);
}

std::string IdStruct::ToString() const {
    return fmt::format("process: {}, time: {}, value: {}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : InstanceIdStruct(IdGenerater::GetProcess(id), static_cast<uint64_t>(id) >> kCounterShift) {}

int64_t InstanceIdStruct::ToLong() const {
    return static_cast<int64_t>(static_cast<uint32_t>(Process) | Value << kCounterShift);
}

std::string InstanceIdStruct::ToString() const {
    return fmt::format("process: {}, value: {}", Process, Value);
}

int64_t IdGenerater::GenerateId() {
    auto& [process, value, instances, lastTime] = Single<IdCounters>();
    const int64_t time = TimeHelper::ClientNowSeconds();
    if (time != lastTime) {
        value = 0;
        lastTime = time;
    }
    if (++value > kLastSafeCounter) {
        Log::Error("id is not enough! value: {}", value);
    }
    // The low 30 bits of the second, whatever the year, as every saved id has them.
    return IdStruct(process, static_cast<uint32_t>(time), static_cast<uint16_t>(value)).ToLong();
}

// The counter is raised before use, so the first value is 1024001; it does not restart with the
// second.
int64_t IdGenerater::GenerateInstanceId() {
    return InstanceIdStruct(Process(), ++Single<IdCounters>().MaxConfigSceneId).ToLong();
}

int64_t IdGenerater::GenerateProcessSceneId() {
    return static_cast<uint32_t>(Process());
}

int IdGenerater::Process() {
    return Single<IdCounters>().process;
}

// The number must lie in 0 to 262143: ToLong does not mask it, and higher bits would run into the
// counter.
void IdGenerater::SetProcess(int number) {
    Single<IdCounters>().process = number;
}

int IdGenerater::GetProcess(int64_t v) {
    return static_cast<int>(v & kProcessMask);
}

} // namespace paddock
