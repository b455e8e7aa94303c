#include "Engine.h"

#include "StaticData/StaticDataInterface.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
