#pragma once

/// The XML documents in which a device describes itself, each named after its root element.
namespace Featrin::Document {

// Of the whole device.
constexpr char Basic[] = "Basic";
constexpr char Network[] = "Network";
constexpr char Record[] = "Record";

// Of one channel.
constexpr char ChannelInfo[] = "ChannelInfo";
constexpr char ChannelInput[] = "ChannelInput";
constexpr char DynChannel[] = "DynChannel";
constexpr char Event[] = "Event";
constexpr char FishEye[] = "FishEye";
constexpr char Ptz[] = "Ptz";

} // namespace Featrin::Document
