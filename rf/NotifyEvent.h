#pragma once
// The handler type of the radio layers' arrival events (OnIncPacket, OnIncMessage,
// OnIncRFPacket): called on the UI thread with the layer as Sender.
#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* Sender)>;
