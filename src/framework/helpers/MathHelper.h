#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace paddock {

class Node;

enum class JudgeType { GT = 1, LT, E, GTE, LTE, NE };
DESCRIBE_ENUM(JudgeType, GT, LT, E, GTE, LTE, NE)

enum class OperatorType { Increase = 1, Reduce, Multiply, Divide, Equal, Modulo };
DESCRIBE_ENUM(OperatorType, Increase, Reduce, Multiply, Divide, Equal, Modulo)

/// Angles, flat vectors and comparisons. Angles are degrees, the up axis is y and the ground plane x-z.
namespace MathHelper {

/// The angle of the direction's x and y against +y, anticlockwise, in [0, 360): -x gives 90 and +x 270.
float GetRotationByDirection(Vec3 direction);
/// The same angle in [0, 360).
float FixAngle(float angle);
/// +z turned about the up axis.
Vec3 GetDirectionByRotation(float rotation);

/// Sets the object's yaw and keeps its other angles.
void SetRotation(Node& object, float angel);
/// The object's yaw in [0, 360).
float GetRotation(const Node& object);
/// Lays a flat picture on the ground plane.
void Fix2DRotation(Node& object);

Vec3 ConvertFlatVectorXZ(Vec3 vector);
Vec3 ConvertFlatVectorXY(Vec3 vector);
float Vector3DistanceXZ(Vec3 point1, Vec3 point2);
/// Exact, and blind to z.
bool IsVectorEqual(Vec3 a, Vec3 b);

bool IsJudgeTrue(float left, float right, JudgeType judgeType);
float GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType);

/// Clamps `num`. The lower bound is tested first, so crossed bounds are allowed.
template <class T>
T CompareNumber(T min, T max, T num) {
    if (num < min) {
        return min;
    }
    return num > max ? max : num;
}

} // namespace MathHelper

} // namespace paddock
