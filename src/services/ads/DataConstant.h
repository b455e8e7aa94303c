/*
 * Ties constants for places in the game to the strings used as advert positions. AdManager hands
 * the position it is given to the provider and to the analytics events, so a changed value alters
 * what both receive. Being inline, each constant has one definition shared by the files that
 * include it.
 */
#pragma once

/// The names of the places that offer adverts. They travel unchanged to the publisher, and some places share one.
namespace paddock::DataConstant {

// Rewarded videos
inline constexpr char RewardVideo_Main_AdsBox[] = "sell_mfzs";
// RewardVideo_Main_AdsBox and AdPosition_Sale_ImmediatelySale hold this value too, so a report
// cannot tell the three apart by position.
inline constexpr char AdPosition_Main_AdBoxReward[] = "sell_mfzs";
inline constexpr char AdPosition_ChooseHorse_LookAllAttr[] = "mate_mfzs";
inline constexpr char AdPosition_ChooseHorse_ChangeABatch[] = "horse_mfzs";
inline constexpr char AdPosition_MultTrain_MultTrainBtn[] = "fast_mfzs";
inline constexpr char AdPosition_TrainFinish_MultReward[] = "train_double_mfzs";
inline constexpr char AdPosition_Add_Train_Times[] = "train_times_mfzs";
inline constexpr char AdPosition_Sale_ImmediatelySale[] = "sell_mfzs";
inline constexpr char AdPosition_AdHangUpDoubleReward[] = "out_mfzs";
inline constexpr char AdPosition_MaintainDialogFinished[] = "finish_mfzs";
inline constexpr char AdsPosition_AddAssetmentTimes[] = "add_times_mfzs";
inline constexpr char AdsPosition_AddGoldAtBuyHourse[] = "coin_mfzs";
inline constexpr char AdsPosition_AddTrainEventPoint[] = "train_event_mfzs";
// A search for this value also finds train_double_mfzs, pvp_double_mfzs and race_double_mfzs,
// which end in the same text, so compare whole strings.
inline constexpr char AdsPosition_DoubleSettlementReward[] = "double_mfzs";
inline constexpr char AdsPosition_HorseSlotLock[] = "slots_mfzs";
inline constexpr char AdsPostion_GuWuHorseInBeforeRace[] = "buff_mfzs";
inline constexpr char AdsPostion_BreederCompleteNow[] = "horse_finish_mfzs";
inline constexpr char AdPosition_PVP_Add_Ticket[] = "pvp_add_mfzs";
inline constexpr char AdPositIon_BookCoin[] = "gift_mfzs";
inline constexpr char AdPostion_Pvp_MultScore[] = "pvp_double_mfzs";
inline constexpr char AdPostion_Pvp_NoDownScore[] = "pvp_score_mfzs";
inline constexpr char AdPosition_Pvp_MultReward[] = "pvp_gift_mfzs";
inline constexpr char AdPosition_Tolvane_Add_Ticket[] = "race_ticket_mfzs";
inline constexpr char AdPosition_Guessing_Skip_Wait[] = "race_time_mfzs";
inline constexpr char AdPosition_Guessing_Additional_Benefits[] = "race_double_mfzs";
inline constexpr char AdPosition_Guessing_Retrieve_A_Loss[] = "race_lose_mfzs";
inline constexpr char AdPosition_SmallGame_RefreshTime[] = "game_time_mfzs";
inline constexpr char AdPosition_SmallGame_RefreshTask[] = "game_mission_mfzs";
inline constexpr char AdPosition_SmallGame_AdsGetReward[] = "game_gift_mfzs";

// Interstitials
inline constexpr char AdPosition_PlaqueAd_LevelEnd[] = "level_win";
// Interstitial values lack the _mfzs ending that the rewarded ones carry. ShowPlaqueAd reports its
// position through OnPlaqueAdShow, not through the rewarded-video events.
inline constexpr char AdPosition_PlaqueAd_TrainEnd[] = "activity_win";
inline constexpr char AdPosition_PlaqueAd_GuideEnd[] = "game_in";

} // namespace paddock::DataConstant
