/*
 * Copies a channel record into its Protocol Buffers form and back, field by field.
 */
#include "netclient/messages/ChannelInfo.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::ChannelInfo& value, proto::ChannelInfo& out) {
    // Set just when present, so that get() can tell an absent name from an empty one through
    // has_channel_name().
    if (value.ChannelName) out.set_channel_name(*value.ChannelName);
    out.set_meta_message(value.MetaMessage);
    out.set_read_only(value.ReadOnly);
    // The add calls append, so out must start without members, or the old entries stay in front of
    // the new ones.
    for (const auto& item : value.PrivateMembers) out.add_private_members(item);
    for (const auto& item : value.PrivateMembersIds) out.add_private_members_ids(item);
    out.set_meta_code(static_cast<std::uint32_t>(value.MetaCode));
}

InternalMessages::ChannelInfo get(const proto::ChannelInfo& in) {
    InternalMessages::ChannelInfo value;
    if (in.has_channel_name()) value.ChannelName = in.channel_name();
    value.MetaMessage = in.meta_message();
    value.ReadOnly = in.read_only();
    // assign replaces the whole list and keeps the order of the entries.
    value.PrivateMembers.assign(in.private_members().begin(), in.private_members().end());
    value.PrivateMembersIds.assign(in.private_members_ids().begin(), in.private_members_ids().end());
    value.MetaCode = toEnum<ChatMetaCode>(in.meta_code(), "ChannelInfo.MetaCode");
    return value;
}

}  // namespace netclient::wire
