/*
 * Registers TrainingGround through the REGISTER_CLASS macro; its members are declared in the
 * header.
 */
#include "battle/training/TrainingGround.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(TrainingGround)

} // namespace paddock
