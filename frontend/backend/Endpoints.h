#pragma once
// The endpoint table of the whole game: every request any subsystem posts is one of these rows, named after its
// path and, where one path serves callers with different forms or failure handling, after the caller.

#include "frontend/backend/Endpoint.h"

namespace frontend::endpoints {

// Shorthands that keep the table readable.
inline constexpr FieldKind Int = FieldKind::Int;
// Bare Text in a row means the field kind; the reply form of the same name is always written out
// as ReplyForm::Text.
inline constexpr FieldKind Text = FieldKind::Text;
inline constexpr FieldKind FloatText = FieldKind::FloatText;
// Posts the same form again after any transport failure, which includes HTTP error statuses, so it
// belongs in the first of the two style columns.
inline constexpr FailureStyle Restart = FailureStyle::Restart;
inline constexpr FailureStyle ErrorPage = FailureStyle::ErrorPage;
inline constexpr FailureStyle Report = FailureStyle::Report;
// The request still ends as failed or refused; the caller learns of it only by checking the
// outcome.
inline constexpr FailureStyle None = FailureStyle::None;

// Start-up: version check, sign-in, registration, recovery of the player's published packs.
inline constexpr Endpoint UpdateApkShek{"/UpdateApkShek", {{"PlayerID", Text}}, ReplyForm::Text, {}, None, None};
inline constexpr Endpoint Avtorization{
    "/Avtorization", {{"GoogleID", Text}, {"MobileID", Text}}, ReplyForm::Record, "notFound", Restart, None};
inline constexpr Endpoint Registration{
    "/Registration", {{"GoogleID", Text}, {"MobileID", Text}, {"Name", Text}}, ReplyForm::Text, {}, Restart, None};
inline constexpr Endpoint MapsRecoveryID{"/MapsRecoveryID", {{"ID", Int}}, ReplyForm::List, "PackData", Restart, None};
// The recovery tries a map again itself, a bounded number of times, so it never ends with a map still on its way.
inline constexpr Endpoint RecoveryDownloadMap{
    "/DownloadMap",
    {{"Year", Int}, {"Month", Text}, {"PlayerID", Int}, {"SlotPack", Int}, {"MapID", Int}},
    ReplyForm::Text,
    {},
    None,
    None};
inline constexpr Endpoint RecoveryDownloadDialog{
    "/DownloadDialog",
    {{"Year", Int}, {"Month", Text}, {"PlayerID", Int}, {"SlotPack", Int}, {"MapID", Int}},
    ReplyForm::Text,
    {},
    Report,
    Report};

// Publishing and pack slots.
inline constexpr Endpoint UploadPackBD{
    "/UploadPackBD", {{"PlayerID", Int}, {"SlotPack", Int}, {"PlayerName", Text}, {"NamePack", Text}, {"JSON", Text}},
    ReplyForm::Text, {},
    ErrorPage,       ErrorPage};
inline constexpr Endpoint UploadMap{"/UploadMap",
                                    {{"PlayerID", Int},
                                     {"Pack", Int},
                                     {"MapID", Int},
                                     {"SaveMap", Text},
                                     {"SaveDialog", Text},
                                     {"Year", Text},
                                     {"Month", Text}},
                                    ReplyForm::Text,
                                    {},
                                    ErrorPage,
                                    ErrorPage};
inline constexpr Endpoint UploadEnd{
    "/UploadEnd", {{"PlayerID", Int}, {"SlotPack", Int}}, ReplyForm::Text, {}, ErrorPage, ErrorPage};
inline constexpr Endpoint AddSlotMap{"/AddSlotMap", {{"PlayerID", Int}}, ReplyForm::Record,
                                     "NOMoney",     ErrorPage,           ErrorPage};

// Workshop: a page or a share-code lookup ("error": the not-found panel), a pack download, the play count.
inline constexpr Endpoint WorkshopList{"/DownloadListWorkshop",
                                       {{"LoadLimit", Int}, {"LoadCount", Int}, {"MapID", Text}},
                                       ReplyForm::List,
                                       "PackData",
                                       ErrorPage,
                                       None};
inline constexpr Endpoint WorkshopDownloadMap{
    "/DownloadMap",  {{"Year", Int}, {"Month", Text}, {"PlayerID", Text}, {"SlotPack", Int}, {"MapID", Int}},
    ReplyForm::Text, {},
    ErrorPage,       ErrorPage};
inline constexpr Endpoint WorkshopDownloadDialog{
    "/DownloadDialog",
    {{"Year", Int}, {"Month", Text}, {"PlayerID", Text}, {"SlotPack", Int}, {"MapID", Int}, {"Language", Text}},
    ReplyForm::Text,
    {},
    ErrorPage,
    ErrorPage};
// Neither kind of failure has a visible effect or a second attempt.
inline constexpr Endpoint AddPlayCount{"/AddPlayCount", {{"MapID", Int}}, ReplyForm::Text, {}, None, None};

// Speed-run event screen ("error" on the event pack's maps: that map is skipped by the caller).
inline constexpr Endpoint IventSpeedrunLoadData{
    "/IventSpeedrunLoadData", {{"PlayerID", Int}}, ReplyForm::Json, {}, ErrorPage, ErrorPage};
inline constexpr Endpoint LoadIventSpeedrun{
    "/LoadIventSpeedrun", {{"PlayerID", Int}}, ReplyForm::List, "IventSpeedrunData", Restart, None};
inline constexpr Endpoint LoadIventSpeedrunNagrada{"/LoadIventSpeedrunNagrada",
                                                   {{"PlayerID", Int}, {"LastIventSpeed", Int}},
                                                   ReplyForm::List,
                                                   "IventSpeedrunData",
                                                   Restart,
                                                   None};
inline constexpr Endpoint AddMoneyAward{
    "/AddMoney", {{"Money", Int}, {"PlayerID", Int}}, ReplyForm::Record, {}, Restart, None};
inline constexpr Endpoint EventPackList{
    "/DownloadListWorkshop", {{"MapID", Int}}, ReplyForm::List, "PackData", Restart, None};
inline constexpr Endpoint EventDownloadMap{
    "/DownloadMap",  {{"Year", Int}, {"Month", Text}, {"PlayerID", Text}, {"SlotPack", Int}, {"MapID", Int}},
    ReplyForm::Text, {},
    Restart,         None};
inline constexpr Endpoint EventDownloadDialog{
    "/DownloadDialog",
    {{"Year", Int}, {"Month", Text}, {"PlayerID", Text}, {"SlotPack", Int}, {"MapID", Int}, {"Language", Text}},
    ReplyForm::Text,
    {},
    Restart,
    None};
inline constexpr Endpoint LastTimeIventSpeedrunUpdate{
    "/LastTimeIventSpeedrunUpdate", {{"PlayerID", Int}}, ReplyForm::Record, {}, Restart, None};

// Rewarded adverts.
inline constexpr Endpoint AddMoneyAdvert{
    "/AddMoney", {{"Money", Int}, {"PlayerID", Int}}, ReplyForm::Record, {}, Restart, None};
inline constexpr Endpoint LastTimeIventSpeedrunReset{
    "/LastTimeIventSpeedrunReset", {{"PlayerID", Int}}, ReplyForm::Record, {}, Restart, None};

// Chat history.
inline constexpr Endpoint ShatDowenload{
    "/ShatDowenload", {{"PlayerID", Text}}, ReplyForm::List, "PackData", Restart, None};

// Play: the speed-run time and the grade of a finished pack.
inline constexpr Endpoint IventSpeedrunSendTime{"/IventSpeedrunSendTime",
                                                {{"PlayerID", Int}, {"Name", Text}, {"Time", FloatText}},
                                                ReplyForm::Text,
                                                {},
                                                Report,
                                                Report};
inline constexpr Endpoint MapGrade{"/MapGrade", {{"MapID", Int}, {"AddGrade", Text}}, ReplyForm::Text, {}, None, None};

// Voice lines: the editor voices a line and plays it back; play fetches the recording's address.
inline constexpr Endpoint LoadTGAudioID{
    "/LoadTGAudioID", {{"text", Text}, {"gender", Text}, {"language", Text}}, ReplyForm::Json, {}, None, None};
inline constexpr Endpoint EditorLoadTGAudioURL{
    "/LoadTGAudioURL",
    {{"BotID", Text}, {"FileID", Text}, {"PlayerID", Int}, {"MapSlot", Int}, {"MapSlotID", Text}},
    ReplyForm::Text,
    {},
    None,
    None};
inline constexpr Endpoint PlayLoadTGAudioURL{
    "/LoadTGAudioURL", {{"BotID", Text}, {"FileID", Text}}, ReplyForm::Text, {}, None, None};

}  // namespace frontend::endpoints
