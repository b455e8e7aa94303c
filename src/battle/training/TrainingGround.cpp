#include "battle/training/TrainingGround.h"

#include "engine/animation/Animator.h"

namespace paddock {

REGISTER_CLASS(TrainingGround)

} // namespace paddock
