#pragma once
// How the PC reaches the meter. The numbers are those the settings store keeps (CommMethod and
// the per-method port keys), so they never change.
enum class TCommMethod { Serial = 0, USB = 1, Bluetooth = 2, Radio = 3 };

inline constexpr TCommMethod AllCommMethods[] = {TCommMethod::Serial, TCommMethod::USB,
                                                 TCommMethod::Bluetooth, TCommMethod::Radio};

inline constexpr int CommMethodNumber(TCommMethod Method)
{
  return static_cast<int>(Method);
}

// A stored number; anything unknown is the serial cable, the first choice.
inline constexpr TCommMethod CommMethodFromNumber(int Number)
{
  for (TCommMethod method : AllCommMethods)
    if (CommMethodNumber(method) == Number)
      return method;
  return TCommMethod::Serial;
}

// The methods whose port is a USB or Bluetooth interface of the meter: it needs a moment after
// opening before it passes bytes.
inline constexpr bool NeedsStartUpWait(TCommMethod Method)
{
  return Method == TCommMethod::USB || Method == TCommMethod::Bluetooth;
}
