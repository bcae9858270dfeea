#pragma once
// PCMNWE: the requests of the message centres, each to the main service base + path; a reply is
// accepted on "1000". The messenger's saves name the member as `mumberId` (so spelt by the
// service); the pushed list as `memberId`. The settings request, which the home pane sends too,
// is the core's (core/PCMNWE+Messenger.h), as is the task report (core/PCMNWE+Tasks.h).
#include <optional>
#include <string>

#include "core/PCMNWE+Messenger.h"
#include "core/PCMNWE+Tasks.h"

namespace PCMNWE {
// What "portrait/saveportrait" saves: one of the messenger's settings (the others left out), and
// the wizard's task it completes.
struct PortraitSave {
    std::optional<std::string> PortraitUrl{};      // the picture as Base64
    std::optional<std::string> systemNickName{};   // the messenger's name
    std::optional<std::string> oneselfNickName{};  // how the messenger calls the member
    std::optional<std::string> messageTitle{};     // the column's name
    std::optional<std::string> isTask{};           // the wizard's task ("GHTX", "XSMC", "HYNC", "LMMC")
};
// "portrait/saveportrait" {mumberId, then each field of `save` that is given}.
Request savePortrait(const PortraitSave& save, Handler handler);
// "task/toTask", no fields: the member's tasks, asked for before the pushed list.
Request toTask(Handler handler);
// "pushed/pushedList" {memberId}: the pushed messages (NotificationDataModel records); the mapper
// (may be empty) runs on an accepted reply off the main thread.
Request pushedList(ZqvNetAPIClient::Mapper mapper, Handler handler);

// The private chat. The member is named only by the member's own id (`memberId`, `senderId`).
// "chat/viewMessages" {memberId, contactId, toPage (0 the newest), pageSize "10"}: a page of the
// conversation, newest first, in `data.root`.
Request viewMessages(const std::string& contactId, long toPage, Handler handler);
// "chat/sendMessage" {memberId, senderId, senderName (the saved account's name), receiverId, content}.
Request sendMessage(const std::string& receiverId, const std::string& content, Handler handler);
// "chat/sendImage" {senderId, receiverId, imgStr (the picture as Base64)}.
Request sendImage(const std::string& receiverId, const std::string& imgStr, Handler handler);
// "chat/deleteMessage" {messageId}.
Request deleteMessage(const std::string& messageId, Handler handler);
// "chat/getContactList" {memberId}: every member the member has chatted with; the mapper (may be
// empty) runs on an accepted reply off the main thread.
Request getContactList(ZqvNetAPIClient::Mapper mapper, Handler handler);

// Social notices. "snsnews/snsnewsList" {toPage} (no field without a page): a page of notices in
// `data`; "snsnews/updateNewsStatus" {newsId}: marks one read; "snsnews/deleteSnsNews"
// {snsNewsId}: deletes one notice.
Request snsnewsList(std::optional<long> toPage, Handler handler);
Request updateNewsStatus(const std::string& newsId, Handler handler);
Request deleteSnsNews(const std::string& snsNewsId, Handler handler);
// "snsnews/deleteSnsNews" without `snsNewsId`: the service deletes every notice of the member.
Request clearSnsNews(Handler handler);

}  // namespace PCMNWE
