#pragma once
// Moving bytes through an open non-blocking tty, for a worker that sleeps on the device and its
// own wake event in one poll(). Failures are EOSError; a hung-up line reads as EIO.
#include <cstddef>
#include <functional>
#include <vector>

class TWakeEvent;

// Sleeps until Fd reports one of Events, Wake is set, or TimeoutMs passed (-1: no limit). True
// when Wake was set (it is then taken); Revents gets what Fd reported (0 after a time-out).
bool PollDeviceOrWake(int Fd, short Events, TWakeEvent& Wake, short& Revents, int TimeoutMs = -1);

// A reader's life: sleeps on the device and Wake until Stopped(); on each report of the device
// (data, a hang-up, a dead descriptor) reads into Block until the driver holds nothing more, and
// hands every read, the closing empty one too, to Take. A hung-up line fails in the read. After a
// burst it rests GatherMs (unless stopped or the line fails meanwhile), so a device that sends
// its bytes one at a time is read in runs rather than byte by byte; the first byte after a quiet
// spell is taken at once.
void ReadUntilStopped(int Fd, TWakeEvent& Wake, std::vector<unsigned char>& Block,
                      const std::function<bool()>& Stopped,
                      const std::function<void(const unsigned char* Data, size_t Count)>& Take,
                      int GatherMs = 0);

// Whether a read or write failure means the line hung up or the device went away.
bool IsHangUpError(int Error);

// One read of up to Count bytes. Revents is what poll() reported before the first read of a burst
// (0 for the reads after it): a hang-up it reported with nothing left to read fails, where a
// plain empty read returns 0, since poll() would report the dead line again at once, for ever.
size_t ReadFromTty(int Fd, void* Buffer, size_t Count, short Revents);

// RoomWaitMs's answer when the writer is to stop at once.
constexpr int StopWriting = -2;

// Writes Count bytes, sleeping in poll() while the driver is full. Before each attempt
// RoomWaitMs gives the longest sleep for room (-1: no limit) or StopWriting; setting Wake cuts a
// sleep short. Returns the number written: fewer than Count when told to stop or when a limited
// sleep found no room.
size_t WriteToTty(int Fd, const unsigned char* Data, size_t Count, TWakeEvent& Wake,
                  const std::function<int()>& RoomWaitMs);
