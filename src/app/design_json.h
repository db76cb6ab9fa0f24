// The design file ".planetovka": a JSON object
//
//     { "format": "planetovka-navrh", "version": 1,
//       "calculator": { "mode": 3, ..., "P1": 80, ..., "TU": 235.0596083 },
//       "designer":   { "k": 3, "z1min": 27, ..., "x2max": 0 },
//       "limits":     { "contactRatio1S": 1.1, ..., "toolTipRadius": 0.38, ... },
//       "load":       { "widthMode": "mm", "b": 20, ..., "material1": 0, ... },
//       "chosen":     null or { "z1": 27, "zS": 27, "z2": 81, "x1": 0, ... } }
//
// Numbers are written with as many digits as it takes to read back the same
// double.  A reader of version 1 ignores keys it does not know, so that a
// later version 1 file may carry more sections that an older program leaves
// alone; a file of a higher version is refused.  The limits from
// "workingAngleMin" on, the tool and the ring's addendum came after the first
// files, and keep their defaults where a file lacks them.  "load" (the load rating's
// inputs, a material by its place in the table of materials) came after the
// first files: a file without it is rated with the load dialog's defaults.
//
// Reading never throws and never half-succeeds: it gives either the whole
// design, checked by CheckDesign, or a Czech message saying what is wrong.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/design_file.h"

namespace planetovka {

inline constexpr int kDesignFormatVersion = 1;
inline constexpr const char* kDesignFormatName = "planetovka-navrh";
inline constexpr const char* kDesignSuffix = "planetovka";
// No design comes near this; a bigger file is no design of this program.
inline constexpr qint64 kMostDesignBytes = 1 << 20;

QByteArray DesignToJson(const Design& d);

struct DesignRead {
    std::optional<Design> design;
    QString problem;  // when there is no design: why, in Czech
};
DesignRead DesignFromJson(const QByteArray& bytes);

// The file: read whole (at most kMostDesignBytes), or written under a
// temporary name and renamed (AtomicFile).  An empty problem: done.
DesignRead ReadDesignFile(const QString& path);
QString WriteDesignFile(const QString& path, const Design& d);

}  // namespace planetovka
