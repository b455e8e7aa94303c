/*
 * Gathers the strings and numbers by which separate parts of the game refer to the same thing:
 * message routes, stored preferences, scenes, dialog templates, props and unlocks. The constants
 * are inline, so every source file that includes them shares one object for each. They are
 * character arrays rather than string objects, so == between two of them compares addresses;
 * compare them as std::string_view to compare the text. The compiler rejects a repeated name but
 * not a repeated value, so a new entry has to be checked by eye against the others of its kind.
 */
#pragma once

/// The routes that the framework itself emits on the message bus. None carries a payload.
namespace paddock::CommonEventType {

// CommonEvent emits this when the focus callback reports true, and the HIDE route when it reports
// false.
inline constexpr char COMMON_EVENT_TYPE_GAME_SHOW[] = "COMMON_EVENT_TYPE_GAME_SHOW";
inline constexpr char COMMON_EVENT_TYPE_GAME_HIDE[] = "COMMON_EVENT_TYPE_GAME_HIDE";
// Emitted from CommonEvent's quit callback, so a listener should finish its work within the call
// rather than put it off to a later frame.
inline constexpr char COMMON_EVENT_TYPE_GAME_QUIT[] = "COMMON_EVENT_TYPE_GAME_QUIT";
// This and the next route are not among those that CommonEvent emits; they do not follow from
// focus or quitting.
inline constexpr char COMMON_EVENT_REFLASH_DATA[] = "COMMON_EVENT_REFLASH_DATA";
inline constexpr char COMMON_DIALOG_CHANGED[] = "COMMON_DIALOG_CHANGED";

} // namespace paddock::CommonEventType

/// The names that the whole game shares. Saves, tables and assets are found by these values, so their spelling must
/// stay as it is.
namespace paddock::Constant {

// Keys of the preference store.
inline constexpr char KEY_VERSION_LANGUARE[] = "KEY_VERSION_LANGUARE";
// The stored key is longer than the constant's name, ending in _HORSE. A tool or test that reads
// the store directly needs the value, and changing it would leave existing saves under a key that
// is no longer looked up.
inline constexpr char KEY_USER_SAVE_DATA[] = "KEY_USER_SAVE_DATA_HORSE";
inline constexpr char KEY_GM_OFFLINE_TIME[] = "KEY_GM_OFFLINE_TIME";
inline constexpr char KEY_FAKE_DEVICE_ID[] = "KEY_FAKE_DEVICE_ID";
// The two gift lists are separate entries, one for codes and one for batches. Giving both the same
// value would make each overwrite the other.
inline constexpr char KEY_USED_GIFT_CODE_LIST[] = "KEY_USED_GIFT_CODE_LIST";
inline constexpr char KEY_USED_GIFT_BATCH_LIST[] = "KEY_USED_GIFT_BATCH_LIST";

// Daily flags: each is set once its once-a-day state has been handled, and cleared at midnight.
inline constexpr char KEY_DAY_LOTTERY[] = "KEY_DAY_LOTTERY";
// Being a daily flag, this records only that the day's handling is done; it is no lasting record
// of what the player chose.
inline constexpr char KEY_SHOW_FIVE_STAR[] = "KEY_SHOW_FIVE_STAR";
inline constexpr char KEY_SIGN_IN[] = "KEY_SIGN_IN";
inline constexpr char KEY_DAILY_TASK[] = "KEY_DAILY_TASK";
// A key that ends in TIMES is subject to the same midnight clearing as the rest of this group, so
// a total meant to last longer than a day needs a key outside it.
inline constexpr char KEY_GOLD_IS_NOT_ENOUGH_ADS_TIMES[] = "KEY_GOLD_IS_NOT_ENOUGH_ADS_TIMES";
inline constexpr char KEY_BOOK_TALENT_IS_NOT_ENOUGH_ADS_TIMES[] = "KEY_BOOK_TALENT_IS_NOT_ENOUGH_ADS_TIMES";
inline constexpr char KEY_HORSE_MEETING_TIMES[] = "KEY_HORSE_MEETING_TIMES";
// The seven days in the name do not exempt this key from the daily clearing. Progress that must
// last through the whole challenge cannot be kept in it.
inline constexpr char KEY_7_DAY_CHALLENGE_TASK[] = "KEY_7_DAY_CHALLENGE_TASK";
inline constexpr char KEY_XIANGMA_CHANGE_ONCE[] = "KEY_XIANGMA_CHANGE_ONCE";
inline constexpr char KEY_PART_GAME[] = "KEY_PART_GAME";
inline constexpr char KEY_PVP_ADS_RECEIVE_TICKET_TIMES[] = "KEY_PVP_ADS_RECEIVE_TICKET_TIMES";
inline constexpr char KEY_TOLVANE_ADS_RECEIVE_TICKET_TIMES[] = "KEY_TOLVANE_ADS_RECEIVE_TICKET_TIMES";
inline constexpr char KEY_HORSE_MEETING_ADS_RECEIVE_TICKET_TIMES[] = "KEY_HORSE_MEETING_ADS_RECEIVE_TICKET_TIMES";
inline constexpr char KEY_TRAIN_ADD_ADS_ONCE[] = "KEY_TRAIN_ADD_ADS_ONCE";
inline constexpr char KEY_MAINTAIN_TIMES[] = "KEY_MAINTAIN_TIMES";
// The last of the daily keys. A key added to this group also has to take part in the midnight
// clearing, which a declaration here does not bring about by itself.
inline constexpr char KEY_DAY_ONLINE_REWARD[] = "KEY_DAY_ONLINE_REWARD";

// Message routes without a payload.
inline constexpr char MSG_SAVE_DATA[] = "MSG_SAVE_DATA";
// A listener on a route of this group learns only that something happened and has to fetch the
// present state itself, here the language now in use.
inline constexpr char MSG_CHANGE_LANGUAGE[] = "MSG_CHANGE_LANGUAGE";
inline constexpr char MSG_SHAKE_SCREEN[] = "MSG_SHAKE_SCREEN";
// Names no particular prop, so a listener has to refresh whatever props it shows.
inline constexpr char MSG_UPDATE_PROPS[] = "MSG_UPDATE_PROPS";
inline constexpr char MSG_NOTIFY_EXEC_TASK[] = "MSG_NOTIFY_EXEC_TASK";
inline constexpr char MSG_UPDATE_STABLE[] = "MSG_UPDATE_STABLE";
inline constexpr char MSG_UPDATE_BETTING[] = "MSG_UPDATE_BETTIN";
inline constexpr char MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD[] = "MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD";
inline constexpr char MSG_NOTIFY_REFRESH_GUIDE_TASK[] = "MSG_NOTIFY_REFRESH_GUIDE_TASK";
inline constexpr char MSG_NOTIFY_UPDATE_ACCOUNT_LEVEL[] = "MSG_NOTIFY_UPDATE_ACCOUNT_LEVEL";
// Carries no dialog's name, unlike the opening route further down, so the message itself cannot
// tell a listener which dialog is meant.
inline constexpr char MSG_NOTIFY_CLOSE_DIALOG[] = "MSG_NOTIFY_CLOSE_DIALOG";
inline constexpr char MSG_NOTIFY_PASS_LEVEL[] = "MSG_NOTIFY_PASS_LEVEL";
inline constexpr char MSG_NOTIFY_CAMERAPOS_ZERO[] = "MSG_NOTIFY_CAMERAPOS_ZERO";
inline constexpr char MSG_NOTIFY_ADS_BUTTON_HIDE[] = "MSG_NOTIFY_ADS_BUTTON_HIDE";
// Hiding and showing are two routes rather than one with a bool, so a listener that follows the
// state has to subscribe to both.
inline constexpr char MSG_NOTIFY_HIDE_HORSELEVEL[] = "MSG_NOTIFY_HIDE_HORSELEVEL";
inline constexpr char MSG_NOTIFY_SHOW_HORSELEVEL[] = "MSG_NOTIFY_SHOW_HORSELEVEL";
inline constexpr char MSG_MOTIFY_REFRESH_UNLOCK[] = "MSG_MOTIFY_REFRESH_UNLOCK";
inline constexpr char MSG_NOTIFY_REFRESH_HORSEMOOD[] = "MSG_NOTIFY_REFRESH_HORSEMOOD";
inline constexpr char MSG_NOTIFY_REFRESH_RACEREWARDISCANGET[] = "MSG_NOTIFY_REFRESH_RACEREWARDISCANGET";
inline constexpr char MSG_NOTIFY_REFRESH_GUIDHANDS[] = "MSG_NOTIFY_REFRESH_GUIDHANDS";
inline constexpr char MSG_NOTIFY_NOIN_CHAPTER[] = "MSG_NOTIFY_NOIN_CHAPTER";

// Message routes with a payload.
inline constexpr char MSG_UPDATE_BREEDER[] = "MSG_UPDATE_BREEDER";                   ///< int64: a horse's unique id
// The payload is a breeding slot's id and not a racetrack's, although the route's name suggests
// the latter.
inline constexpr char MSG_UPDATE_RACETRACK[] = "MSG_UPDATE_RACETRACK";               ///< int: the breeding slot's id
// The two parameter names differ in their capitals, "UIName" against "uiPath", and both emitter
// and listener have to spell them exactly so.
inline constexpr char MSG_NOTIFY_OPEN_DIALOG[] = "MSG_NOTIFY_OPEN_DIALOG";           ///< Parameters: "UIName", "uiPath"
inline constexpr char MSG_NOTIFY_BUILDING_LEVEL[] = "MSG_NOTIFY_BUILDING_LEVEL";     ///< BuildingType
// This route and the next carry the same kind of payload, so the route alone tells a click from an
// item update; a handler shared by both could not tell them apart by the id.
inline constexpr char MSG_NOTIFY_UPDATE_BOOKCLICK[] = "MSG_NOTIFY_UPDATE_BOOKCLICK"; ///< int: a book id
inline constexpr char MSG_NOTIFY_UPDATE_BOOKITEM[] = "MSG_NOTIFY_UPDATE_BOOKITEM";   ///< int: a book id

// Scenes.
inline constexpr char StartScene[] = "StartScene";
inline constexpr char MainScene[] = "MainScene";
inline constexpr char HorseRacingScene[] = "HorseRacingScene";
inline constexpr char TrainScene[] = "TrainScene";
// The value ends in Screen where the constant ends in Scene, and the same holds for
// SmallGameScene. Code that receives a scene's name should compare it with the constant, not with
// a literal copied from the identifier.
inline constexpr char RaceScene[] = "RaceScreen";
inline constexpr char SmallGameScene[] = "SmallGameScreen";
inline constexpr char HorseRunnerScene[] = "HorseRunnerScene";

// Dialogs. The file name is also the name of the class on the root of the template.
inline constexpr char FiveStarAppraiseDialog[] = "Dialog/FiveStarAppraise/FiveStarAppraiseDialog.xml";
inline constexpr char AppraiseDialog[] = "Dialog/FiveStarAppraise/AppraiseDialog.xml";
inline constexpr char SuitableAgeDialog[] = "Dialog/SuitableAge/SuitableAgeDialog.xml";
inline constexpr char ShowRewardDialog[] = "Dialog/Common/ShowRewardDialog.xml";
inline constexpr char TextTipDialog[] = "Dialog/Common/TextTipDialog.xml";
inline constexpr char HorseMoodMsgDialog[] = "Dialog/Common/HorseMoodMsgDialog.xml";
inline constexpr char GoodsItemInfoDialog[] = "Dialog/Common/GoodsItemInfoDialog.xml";
inline constexpr char HorseInfoDialog[] = "Dialog/Common/HorseInfoDialog.xml";
inline constexpr char HorseSlotMaxDialog[] = "Dialog/Common/HorseSlotMaxDialog.xml";
inline constexpr char HorseSkillInfoDialog[] = "Dialog/Common/HorseSkillInfoDialog.xml";
// The spelling is shared by the constant, the template file and the class, so correcting it in one
// place alone would break the link between them.
inline constexpr char BookCoinNotGnoughDialog[] = "Dialog/Common/BookCoinNotGnoughDialog.xml";
inline constexpr char ChapterMapDialog[] = "Dialog/Chapter/ChapterMapDialog.xml";
inline constexpr char MatchDialog[] = "Dialog/Chapter/MatchDialog.xml";
inline constexpr char StableDialog[] = "Dialog/Stable/StableDialog.xml";
inline constexpr char SaleTipDialog[] = "Dialog/Stable/SaleTipDialog.xml";
inline constexpr char TiredTipDialog[] = "Dialog/Stable/TiredTipDialog.xml";
inline constexpr char TalentTipDialog[] = "Dialog/Stable/TalentTipDialog.xml";
inline constexpr char RenameDialog[] = "Dialog/Stable/RenameDialog.xml";
inline constexpr char BreederDialog[] = "Dialog/Breeder/BreederDialog.xml";
inline constexpr char BreederRoomDialog[] = "Dialog/Breeder/BreederRoomDialog.xml";
inline constexpr char BreederPromptDialog[] = "Dialog/Breeder/BreederPromptDialog.xml";
inline constexpr char BuWenDingTipDialog[] = "Dialog/Breeder/BuWenDingTipDialog.xml";
inline constexpr char BreederTipDialog[] = "Dialog/Breeder/BreederTipDialog.xml";
inline constexpr char RuleDescriptionDialog[] = "Dialog/Breeder/RuleDescriptionDialog.xml";
inline constexpr char BreederResultDialog[] = "Dialog/Breeder/BreederResultDialog.xml";
inline constexpr char SettlementDialog[] = "Dialog/Match/SettlementDialog.xml";
inline constexpr char MatchListDialog[] = "Dialog/Match/MatchListDialog.xml";
inline constexpr char XiangMaStartDialog[] = "Dialog/XiangMa/XiangMaStartDialog.xml";
inline constexpr char XiangMaChooseDialog[] = "Dialog/XiangMa/XiangMaChooseDialog.xml";
inline constexpr char XiangMaDialog[] = "Dialog/XiangMa/XiangMaDialog.xml";
inline constexpr char ChangeHorseDialog[] = "Dialog/XiangMa/ChangeHorseDialog.xml";
inline constexpr char HorseFramDialog[] = "Dialog/XiangMa/HorseFramDialog.xml";
inline constexpr char MirrunLookHorseDialog[] = "Dialog/XiangMa/MirrunLookHorseDialog.xml";
// Here the folder repeats the dialog's full name, while SetUp and Sale below drop the ending. No
// rule leads from a dialog's name to its path, so the path has to be written out.
inline constexpr char BuyHorseDialog[] = "Dialog/BuyHorseDialog/BuyHorseDialog.xml";
inline constexpr char MaintainDialog[] = "Dialog/MaintainDialog/MaintainDialog.xml";
inline constexpr char SetUpDialog[] = "Dialog/SetUp/SetUpDialog.xml";
inline constexpr char SaleDialog[] = "Dialog/Sale/SaleDialog.xml";
inline constexpr char SaleOffSheflDialog[] = "Dialog/Sale/SaleOffSheflDialog.xml";
inline constexpr char RacetrackInfoDialog[] = "Dialog/RacetrackLevel/RacetrackInfoDialog.xml";
inline constexpr char TaskDialog[] = "Dialog/Task/TaskDialog.xml";
inline constexpr char FacilitiesDialog[] = "Dialog/Facilities/FacilitiesDialog.xml";
inline constexpr char UpStageDialog[] = "Dialog/Facilities/UpStageDialog.xml";
inline constexpr char RaceTrackDialog[] = "Dialog/RaceTrack/RaceTrackDialog.xml";
inline constexpr char AddTrainCountDialog[] = "Dialog/TrainingDialog/AddTrainCountDialog.xml";
inline constexpr char TrainingChooseHorseDialog[] = "Dialog/TrainingDialog/TrainingChooseHorseDialog.xml";
// A case where the constant and the class differ: the root of this template is
// TrainFinishingDialog, taken from the file name, and not TrainingFinishHorseDialog.
inline constexpr char TrainingFinishHorseDialog[] = "Dialog/TrainingDialog/TrainFinishingDialog.xml";
inline constexpr char TrainEventDialog[] = "Dialog/TrainingDialog/TrainEventDialog.xml";
inline constexpr char TrainEventResultDialog[] = "Dialog/TrainingDialog/TrainEventResultDialog.xml";
inline constexpr char UpTalentDialog[] = "Dialog/TrainingDialog/UpTalentDialog.xml";
inline constexpr char AdsRewardDialog[] = "Dialog/AdsReward/AdsRewardDialog.xml";
inline constexpr char ThreadTaskDialog[] = "Dialog/ThreadTask/ThreadTaskDialog.xml";
inline constexpr char AdsTipDialog[] = "Dialog/AdsTip/AdsTipDialog.xml";
// Templates in one folder need not share a prefix or a purpose; AdsTip also holds
// StartMatchTipDialog and AddGoldCommonDialog.
inline constexpr char AdsAddGoldDialog[] = "Dialog/AdsTip/AdsAddGoldDialog.xml";
inline constexpr char StartMatchTipDialog[] = "Dialog/AdsTip/StartMatchTipDialog.xml";
inline constexpr char AddGoldCommonDialog[] = "Dialog/AdsTip/AddGoldCommonDialog.xml";
inline constexpr char HangUpDialog[] = "Dialog/HangUp/HangUpDialog.xml";
inline constexpr char SignInDialog[] = "Dialog/SignIn/SignInDialog.xml";
// Lies one folder deeper than the other dialogs, so code that splits a path should take the part
// after the last slash, not the third part.
inline constexpr char HorseScarMagDialog[] = "Dialog/XiangMa/ScarRemain/HorseScarMagDialog.xml";
inline constexpr char GMHorseListDialog[] = "Dialog/GMTool/GMHorseListDialog.xml";
inline constexpr char GMBuyHorseDialog[] = "Dialog/GMTool/GMBuyHorseDialog.xml";
inline constexpr char GMPropsListDialog[] = "Dialog/GMTool/GMPropsListDialog.xml";
inline constexpr char HorseHandbookInfoDialog[] = "Dialog/HorseHandbook/HorseHandbookInfoDialog.xml";
inline constexpr char HorseHandbookDialog[] = "Dialog/HorseHandbook/HorseHandbookDialog.xml";
inline constexpr char HorsePvpDialog[] = "Dialog/Pvp/HorsePvpDialog.xml";
inline constexpr char PvpAddTicketDialog[] = "Dialog/Pvp/PvpAddTicketDialog.xml";
inline constexpr char PvpAllRewardDialog[] = "Dialog/Pvp/PvpAllRewardDialog.xml";
inline constexpr char PvpMsgDialog[] = "Dialog/Pvp/PvpMsgDialog.xml";
inline constexpr char PvpReadyDialog[] = "Dialog/Pvp/PvpReadyDialog.xml";
inline constexpr char PvpRankRewardDialog[] = "Dialog/Pvp/PvpRankRewardDialog.xml";
// There are dialogs named for an ending under Pvp, Tolvane and Adventure, each with its own class,
// so they cannot stand in for one another.
inline constexpr char PvpOverDialog[] = "Dialog/Pvp/PvpOverDialog.xml";
inline constexpr char ChangeNameDialog[] = "Dialog/Pvp/ChangeNameDialog.xml";
inline constexpr char HorseLibraryPavilionDialog[] = "Dialog/HorseLibraryPavilion/HorseLibraryPavilionDialog.xml";
inline constexpr char TolvaneRacingDialog[] = "Dialog/Tolvane/TolvaneRacingDialog.xml";
inline constexpr char TolvaneChooseHorseDialog[] = "Dialog/Tolvane/TolvaneChooseHorseDialog.xml";
inline constexpr char TolvaneSaiMaZunBeiDialog[] = "Dialog/Tolvane/TolvaneSaiMaZunBeiDialog.xml";
inline constexpr char ChangeFieldDialog[] = "Dialog/Tolvane/ChangeFieldDialog.xml";
inline constexpr char TolvaneSaiMaGamingDialog[] = "Dialog/Tolvane/TolvaneSaiMaGamingDialog.xml";
inline constexpr char RoundOverDialog[] = "Dialog/Tolvane/RoundOverDialog.xml";
inline constexpr char TolvaneOverDialog[] = "Dialog/Tolvane/TolvaneOverDialog.xml";
inline constexpr char TolvaneAddTicketDialog[] = "Dialog/Tolvane/TolvaneAddTicketDialog.xml";
inline constexpr char TolvaneMsgDialog[] = "Dialog/Tolvane/TolvaneMsgDialog.xml";
inline constexpr char HorseMeetingDialog[] = "Dialog/HorseMeeting/HorseMeetingDialog.xml";
inline constexpr char MeetingTipDialog[] = "Dialog/HorseMeeting/MeetingTipDialog.xml";
inline constexpr char HorseMeetingInfoDialog[] = "Dialog/HorseMeeting/HorseMeetingInfoDialog.xml";
inline constexpr char MeetingSettlementDialog[] = "Dialog/HorseMeeting/MeetingSettlementDialog.xml";
inline constexpr char SevenDayTaskDialog[] = "Dialog/SevenDayTask/SevenDayTaskDialog.xml";
inline constexpr char AdventureDialog[] = "Dialog/Adventure/AdventureDialog.xml";
inline constexpr char ChooseAdventureDialog[] = "Dialog/Adventure/ChooseAdventureDialog.xml";
inline constexpr char AdventureOverDialog[] = "Dialog/Adventure/AdventureOverDialog.xml";
inline constexpr char AdventurePauseDialog[] = "Dialog/Adventure/AdventurePauseDialog.xml";
inline constexpr char AdventureMsgDialog[] = "Dialog/Adventure/AdventureMsgDialog.xml";
inline constexpr char AdventureHeartMsgDialog[] = "Dialog/Adventure/AdventureHeartMsgDialog.xml";
inline constexpr char DailyOnlineRewardsDialog[] = "Dialog/OnlineRewards/DailyOnlineRewardsDialog.xml";
inline constexpr char OnlineRewardsDialog[] = "Dialog/OnlineRewards/OnlineRewardsDialog.xml";
inline constexpr char UnLockFunctionTipDialog[] = "Dialog/UnLockFunctionTip/UnLockFunctionTipDialog.xml";
inline constexpr char LotteryDialog[] = "Dialog/Lottery/LotteryDialog.xml";
inline constexpr char LotteryTipDialog[] = "Dialog/Lottery/LotteryTipDialog.xml";
inline constexpr char LotteryCommitAddressDialog[] = "Dialog/Lottery/LotteryCommitAddressDialog.xml";
// Shares its first word with MaintainDialog above, but has its own folder and its own class.
inline constexpr char MaintainChapterDialog[] = "Dialog/MaintainChapterDialog/MaintainChapterDialog.xml";
inline constexpr char MaintainHoofTipDialog[] = "Dialog/MaintainChapterDialog/MaintainHoofTipDialog.xml";
inline constexpr char MaintainHoofExpTipDialog[] = "Dialog/MaintainChapterDialog/MaintainHoofExpTipDialog.xml";

// Props.
inline constexpr char Gold_ID[] = "Gold";
inline constexpr char Diamond_ID[] = "Diamond";
inline constexpr char BookCoin_ID[] = "BookCoin";
inline constexpr char Pvp_Ticket_ID[] = "PvpTicket";
inline constexpr char TolvaneSaiMa_Ticket_ID[] = "TolvaneSaiMaTicket";
// The value starts with a digit, which a C++ identifier cannot, so the constant has to bear
// another name.
inline constexpr char ChallengeTaskRewardPoint[] = "7DayPoint";
inline constexpr char Ticket_Mirrun[] = "Ticket_Mirrun";
inline constexpr char Ticket_Pinggu[] = "Ticket_Pinggu";
inline constexpr char Ticket_Baoyang[] = "Ticket_Baoyang";
// The value ends in Huanma and not in Huanyipi; tables and saves know this ticket by the value.
inline constexpr char Ticket_Huanyipi[] = "Ticket_Huanma";
inline constexpr char Ticket_Xunlian[] = "Ticket_Xunlian";
inline constexpr char Ticket_Wenyu[] = "Ticket_Wenyu";

// Functions that an account level unlocks.
inline constexpr char key_Racetrack_Function[] = "Racetrack_"; ///< followed by the racetrack's id
inline constexpr char Key_Train_Function[] = "Function_Train";
inline constexpr char Key_Breed_Function[] = "Function_Breed";
inline constexpr char Key_Maintain_Function[] = "Function_Maintain";
inline constexpr char Key_SignIn_Function[] = "Function_SignIn";
inline constexpr char Key_DailyTask_Function[] = "Function_DailyTask";
// The value says Sale where the constant says Sell, and Key_Horse_Sample_Function below likewise
// stands for "Function_HorseManual". Search the tables for the values.
inline constexpr char Key_Sell_Function[] = "Function_Sale";
inline constexpr char Key_BookTalent_Function[] = "Function_BookTalent";
inline constexpr char Key_Horse_Sample_Function[] = "Function_HorseManual";
inline constexpr char Key_PVP_Function[] = "Function_PVP";
inline constexpr char Key_Tolvane_Function[] = "Function_Tolvane";
inline constexpr char Key_DaHui_Function[] = "Function_DaHui";
inline constexpr char Key_MaoXian_Function[] = "Function_MaoXian";
inline constexpr char Key_LiXian_Function[] = "Function_LiXian";
// This key and the next lack the "Function_" prefix that most of their neighbours have, so the
// prefix cannot be used to recognise a function's key.
inline constexpr char Key_DailyOnline_Function[] = "DailyOnline";
inline constexpr char Key_GogOnline_Function[] = "GogOnline";
inline constexpr char Key_Function_TrainSkip[] = "Function_TrainSkip";
inline constexpr char Key_Function_ShowPlaqueAd[] = "Function_ShowPlaqueAd";

// Slots and uses that an account level gives.
inline constexpr char key_Stable_Slot_Count[] = "Field_Stable";
inline constexpr char Key_Breed_Slot_Count[] = "Field_Breed";
inline constexpr char Key_Sell_Slot_Count[] = "Field_Sell";
inline constexpr char Key_Train_Slot_Count[] = "Field_Train";
// Named as a slot count, but its value has the Count_ prefix, like the two entries after it.
inline constexpr char Key_Assessment_Slot_Count[] = "Count_ByHorseSee";
inline constexpr char Key_HorseAskAbout_Times[] = "Count_HorseAskAbout";
inline constexpr char Key_Cheer_Spurt_Count[] = "Count_CheerSpurt";

// Equal to HorseMarkCount below by value only. They are independent, so a loop over talents should
// not be bounded by the other one.
inline constexpr int HorseTalentMaxCount = 6;
inline constexpr int HorseMarkCount = 6;
inline constexpr int HorseMaxHarIndex = 9;
// Go by the meaning given here, a refusal, and not by the last word of the name.
inline constexpr int ErrorID_Gold_Enough = 10001; ///< a command was refused for lack of gold
// Zero is also what a value-initialised int holds, so an entry whose id was never filled in would
// pass for the player's own.
inline constexpr int Pvp_Match_MySelf_ID = 0;     ///< the player's entry in a ladder match

// Titles of the advert offer.
inline constexpr char Ads_Tip_Tittle_TrainSpeed[] = "Ads_Tip_Tittle_TrainSpeed";
inline constexpr char Ads_Tip_Tittle_TrainAddTimes[] = "Ads_Tip_Tittle_TrainAddTimes";
inline constexpr char Ads_Tip_Title_LookAllScar[] = "Ads_Tip_Title_LookAllScar";
inline constexpr char Ads_Tip_Title_ChooseHorseNext[] = "Ads_Tip_Title_ChooseHorseNext";

// The value is the spelling to use wherever this tag is written outside the code.
inline constexpr char RaceingEndPointTag[] = "RaceingEndPointTag";
// Serves as a pool's name, so whoever fills the pool and whoever takes from it have to use this
// same constant.
inline constexpr char ObjectPoolName_Stable_Horse_Item[] = "ObjectPoolName_Stable_Horse_Item";

} // namespace paddock::Constant
