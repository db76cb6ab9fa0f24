// The rating's entry fields: what each admits, the Czech messages of a
// refusal, and the line that names the torque the rating takes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/load_fields.h"

using namespace planetovka;

namespace {

// A name is looked up with strcmp because == on C strings would compare pointers. An unknown name
// is reported by a failure that does not end the test, as FAIL() can only return from void
// functions; the first field is then returned so that the caller still holds a valid reference.
const LoadField& FieldNamed(const char* name)
{
    for (const LoadField& f : kLoadFields)
        if (std::strcmp(f.name, name) == 0) return f;
    ADD_FAILURE() << "no field " << name;
    return kLoadFields[0];
}

TEST(LoadFields, EntriesAcceptedAndRefused)
{
    // Several cases sit on or beside a limit: a face width of 10000 passes and 10000.5 does not,
    // so the upper limit itself is admitted, while 0 is refused. The load sharing entry has a gap:
    // 0 passes, 0.5 is refused, 1.16 passes again.
    const struct {
        const char* field;
        const char* text;
        bool accepted;
    } cases[] = {
        {"FaceWidthField", "25", true},
        {"FaceWidthField", "0", false},
        {"FaceWidthField", "-3", false},
        {"FaceWidthField", "10000", true},
        {"FaceWidthField", "10000.5", false},
        {"FaceWidthRatioField", "0.8", true},
        {"FaceWidthRatioField", "0", false},
        {"ApplicationFactorField", "1", true},
        {"ApplicationFactorField", "0.9", false},
        {"LoadSharingField", "0", true},
        {"LoadSharingField", "0.5", false},
        {"LoadSharingField", "1.16", true},
        {"LoadSharingField", "3.1", false},
        {"LifeField", "20000", true},
        {"LifeField", "0", false},
        {"LifeField", "-100", false},
        {"SHminField", "1", true},
        {"SHminField", "0.4", false},
        {"SFminField", "1.4", true},
        {"SFminField", "6", false},
        {"DynamicFactorField", "1.1", true},
        {"FaceLoadFactorField", "0.99", false},
        {"TransverseLoadFactorField", "1.2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        const LoadField& f = FieldNamed(c.field);
        // Fresh inputs for each case, so that a value stored by an earlier case cannot pass for
        // this one's.
        RatingInputs in;
        const Verdict v = RunFieldRule(LoadRule(f, in), c.text);
        EXPECT_EQ(v.accepted, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(v.message, f.message);
        }
        // The entry is stored all the same, as every field of the program does.
        EXPECT_DOUBLE_EQ(in.*f.value, std::stod(c.text));
    }
}

TEST(LoadFields, MessagesOfTheRefusals)
{
    EXPECT_STREQ(FieldNamed("FaceWidthField").message, "Šířka ozubení musí být větší než nula a nejvýše 10000 mm");
    EXPECT_STREQ(FieldNamed("LifeField").message, "Požadovaná životnost musí být větší než nula a nejvýše 1000000 h");
}

TEST(LoadFields, TextThatIsNoNumber)
{
    // A text that is no number gets the common format message, not the field's own message about
    // its limits.
    RatingInputs in;
    const Verdict v = RunFieldRule(LoadRule(FieldNamed("FaceWidthField"), in), "2x");
    EXPECT_FALSE(v.accepted);
    EXPECT_EQ(v.message, kFormatErrorMessage);
}

TEST(LoadFields, EveryDefaultIsAdmitted)
{
    // The values are tested as numbers, without going through text, so a default moved outside its
    // field's limits fails here under the field's name.
    const RatingInputs in;
    for (const LoadField& f : kLoadFields) EXPECT_TRUE(AdmitsLoadValue(f, in.*f.value)) << f.name;
}

TEST(LoadFields, TheLineThatNamesTheTorque)
{
    // The first argument decides how the torque of wheel 1 is described: 3 gives the central
    // wheel's torque, 1 the reaction torque of a held wheel. Torque is written with two decimals
    // and speed with one.
    EXPECT_EQ(OperatingPointText(3, 381.97, 1500),
              "Hodnotí se T1 = 381.97 N·m (moment centrálního kola 1), n1 − nU = 1500.0 ot/min");
    EXPECT_EQ(OperatingPointText(1, 120, 800),
              "Hodnotí se T1 = 120.00 N·m (reakční moment drženého kola 1), n1 − nU = 800.0 ot/min");
    // No operating line is built for a zero torque, nor for a first argument of 9 even though its
    // torque is 100; a message takes its place.
    EXPECT_EQ(OperatingPointText(3, 0, 1500), kNoTorqueMessage);
    EXPECT_EQ(OperatingPointText(9, 100, 1500), kDifferentialMessage);
}

}  // namespace
