#pragma once

namespace paddock {

class Object;

/// What the hub opens by itself. Each does nothing until its moment has come, so it can be asked again and again.
namespace HubPrompts {

/// Goes back, once, to the screen from which the player left for a race or a game. What it delays ends with `hub`.
void OpenNormalUI(Object& hub);

void OpenFiveStar();
void OpenTrainEvent();
void OpenAdsBox();
void CheckIsHasDealingXiangMa();
/// Tells the player what a bet or a duel that the last run left open came to.
void TellLeftOpen();

} // namespace HubPrompts

} // namespace paddock
