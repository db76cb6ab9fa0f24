// The gear steels a set can be rated with: the allowable stress numbers of
// ISO 6336-5 for quality MQ, read from its figures at the hardness named, and
// the elastic constants of steel.
//
//   σHlim  endurance limit for contact stress, N/mm²  (ISO 6336-5, MQ)
//   σFlim  nominal stress number for bending, N/mm²    (ISO 6336-5, MQ; the
//          tooth-root endurance of the reference test gear is σFE = 2·σFlim)
//
// Case hardened: ISO 6336-5 case carburized wrought steels, MQ, core hardness
// ≥ 30 HRC: 1500 / 500.  Nitrided: nitriding steels (nitrided, MQ): 1250 / 420;
// through-hardening steels nitrided (MQ): 1000 / 370.  Through hardened:
// alloy wrought steels, MQ, σHlim = 1.313·HV + 373, σFlim = 0.425·HV + 187 at
// the hardness given with the name.  E = 206 000 N/mm², ν = 0.3 for all.
#pragma once

#include <cstdint>

namespace planetovka {

// The treatment decides the life factors' curves (ISO 6336-2 and -3).
enum class Treatment : std::uint8_t { CaseHardened, Nitrided, ThroughHardened };

struct Material {
    const char* name;  // UTF-8, as the dialog lists it
    Treatment treatment;
    double sigmaHlim;   // N/mm²
    double sigmaFlim;   // N/mm²
    double E = 206000;  // N/mm²
    double nu = 0.3;
};

inline constexpr int kMaterialCount = 6;
extern const Material kMaterials[kMaterialCount];

// The index of the case hardened steel that every gear starts with.
inline constexpr int kDefaultMaterial = 0;

// kMaterials[index], or the default material for an index out of the table.
const Material& MaterialAt(int index);

}  // namespace planetovka
