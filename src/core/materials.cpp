#include "core/materials.h"

namespace planetovka {

const Material kMaterials[kMaterialCount] = {
    {"16MnCr5 cementovaná a kalená", Treatment::CaseHardened, 1500, 500},
    {"18CrNiMo7-6 cementovaná a kalená", Treatment::CaseHardened, 1500, 500},
    {"31CrMoV9 nitridovaná", Treatment::Nitrided, 1250, 420},
    {"42CrMo4 zušlechtěná a nitridovaná", Treatment::Nitrided, 1000, 370},
    {"42CrMo4 zušlechtěná 300 HV", Treatment::ThroughHardened, 767, 315},
    {"34CrNiMo6 zušlechtěná 330 HV", Treatment::ThroughHardened, 806, 327},
};

const Material& MaterialAt(int index)
{
    if (index < 0 || index >= kMaterialCount) return kMaterials[kDefaultMaterial];
    return kMaterials[index];
}

}  // namespace planetovka
