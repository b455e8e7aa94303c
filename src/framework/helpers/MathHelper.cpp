/*
 * Turns directions into angles and back, reads and writes a node's rotation, and applies a
 * comparison or operation chosen by an enum. The two direction functions are not inverses:
 * GetRotationByDirection measures in the x-y plane, while GetDirectionByRotation answers in the
 * x-z plane. FixAngle is the shared step that brings angles into one turn.
 */
#include "framework/helpers/MathHelper.h"

#include "engine/scene/Node.h"

namespace paddock {

namespace {

constexpr float kFullTurn = 360;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kShortestDirection = 1e-15f;

} // namespace

float MathHelper::GetRotationByDirection(Vec3 direction) {
    const float length = glm::length(Vec2(direction));
    // A direction without length has no angle, and dividing by it below would give no usable
    // number.
    if (length < kShortestDirection)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN. For (3, 4) it is 0.8, so
    // the angle is 36.87; x is positive, which makes it -36.87 and finally 323.13.
    const float angle = std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)) * kDegreesPerRadian;
    return FixAngle(direction.x > 0 ? -angle : angle);
}

float MathHelper::FixAngle(float angle) {
    // fmod keeps the sign of the angle: -450 becomes -90, and the added turn makes it 270.
    angle = std::fmod(angle, kFullTurn);
    // Adding a turn to a tiny negative angle rounds to a whole turn.
    return angle < 0 ? std::fmod(angle + kFullTurn, kFullTurn) : angle;
}

Vec3 MathHelper::GetDirectionByRotation(float rotation) {
    return {std::sin(Radians(rotation)), 0, std::cos(Radians(rotation))};
}

void MathHelper::SetRotation(Node& object, float angel) {
    // The yaw is handed over as given, while the other two angles are brought into one turn.
    object.SetRotation({FixAngle(object.Rotation().x), angel, FixAngle(object.Rotation().z)});
}

float MathHelper::GetRotation(const Node& object) {
    return FixAngle(object.Rotation().y);
}

void MathHelper::Fix2DRotation(Node& object) {
    object.SetRotation({90, object.Rotation().y, object.Rotation().z});
}

Vec3 MathHelper::ConvertFlatVectorXZ(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 MathHelper::ConvertFlatVectorXY(Vec3 vector) {
    return {vector.x, vector.y, 0};
}

float MathHelper::Vector3DistanceXZ(Vec3 point1, Vec3 point2) {
    // Height is dropped from the difference, so (0, 5, 0) and (3, 9, 4) are 5 apart.
    return glm::length(ConvertFlatVectorXZ(point1 - point2));
}

bool MathHelper::IsVectorEqual(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y;
}

bool MathHelper::IsJudgeTrue(float left, float right, JudgeType judgeType) {
    switch (judgeType) {
    case JudgeType::GT:
        return left > right;
    case JudgeType::LT:
        return left < right;
    case JudgeType::E:
        return left == right;
    case JudgeType::GTE:
        return left >= right;
    case JudgeType::LTE:
        return left <= right;
    case JudgeType::NE:
        return left != right;
    }
    // Reached only by a value outside the enum, such as 0, since the enumerators start at 1.
    return false;
}

float MathHelper::GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType) {
    switch (operatorType) {
    case OperatorType::Increase:
        return oldValue + operatorValue;
    case OperatorType::Reduce:
        return oldValue - operatorValue;
    case OperatorType::Multiply:
        return oldValue * operatorValue;
    case OperatorType::Divide:
        return oldValue / operatorValue;
    case OperatorType::Equal:
        return operatorValue;
    case OperatorType::Modulo:
        // The result takes the sign of the old value: -7 modulo 3 is -1.
        return std::fmod(oldValue, operatorValue);
    }
    return oldValue;
}

} // namespace paddock
