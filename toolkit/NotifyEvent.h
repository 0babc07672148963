#pragma once
// The handler type of arrival and connection events (the radio layers' OnIncPacket,
// OnIncMessage, OnIncRFPacket among them): called on the UI thread with the component as Sender.
#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* Sender)>;
