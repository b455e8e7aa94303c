#pragma once

#include <cstdint>
#include <string>

namespace paddock {

/// The parts of an id made by `IdGenerater::GenerateId`: 30 bits of seconds, a 16-bit counter, an 18-bit process.
struct IdStruct {
    IdStruct(int process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
    explicit IdStruct(int64_t id);

    int64_t ToLong() const;
    std::string ToString() const;

    uint32_t Time;
    uint16_t Value;
    int Process;
};

/// The parts of an id made by `IdGenerater::GenerateInstanceId`: a 46-bit counter and an 18-bit process.
struct InstanceIdStruct {
    InstanceIdStruct(int process, uint64_t value) : Value(value), Process(process) {}
    explicit InstanceIdStruct(int64_t id);

    int64_t ToLong() const;
    std::string ToString() const;

    uint64_t Value;
    int Process;
};

/// Makes the unique ids of horses, events, players and entities.
namespace IdGenerater {

/// Ids are opaque and, until 2038, negative. Only 0 and -1 mean "none": never test an id with `> 0`.
int64_t GenerateId();
int64_t GenerateInstanceId();
int64_t GenerateProcessSceneId();

int Process();
void SetProcess(int number);
int GetProcess(int64_t v);

} // namespace IdGenerater

} // namespace paddock
