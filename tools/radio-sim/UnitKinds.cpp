#include "UnitKinds.h"

TUnitFactory UnitFactory(const TUnitSpec& Spec, QString& Error)
{
  if (Spec.Mode == QLatin1String("mirror")) {
    if (!Spec.Settings.isEmpty()) {
      Error = QStringLiteral("unit %1: mirror takes no settings").arg(Spec.SerialNo);
      return {};
    }
    return [](TSimUnitHost& Host) { return std::make_unique<TMirrorUnit>(Host); };
  }
  Error = QStringLiteral("unit %1: unknown mode %2").arg(Spec.SerialNo).arg(Spec.Mode);
  return {};
}
