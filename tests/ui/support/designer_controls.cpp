/*
 * Looks up the designer's widgets by object name and hands them to the tests as plain structs of
 * raw pointers. Each lookup goes through one template that ends the test program when name or type
 * does not match, so a struct filled here holds no null pointer. The constructor and the Controls
 * overloads read the widget tree once, at the call. The form or dialog keeps ownership, so the
 * pointers last only as long as its widgets and must be fetched again for a new window.
 */
#include "tests/ui/support/designer_controls.h"

#include <QString>
#include <utility>

namespace designertest {

namespace {

// findChild searches the whole subtree and matches both the object name and the type, so a QLabel
// named "Edit1" would not pass for a QLineEdit. qFatal ends the process, which is why no caller
// checks the result.
template <class T>
T* Named(const QWidget* form, const char* name)
{
    T* found = form->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("the designer has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A dialog of entry rows (limits_dialog.h): its fields in the order of the
// table they come from, and its three buttons.
template <class Rows, class Field, std::size_t N>
void FindEntryRows(const QWidget* dialog, const Field (&fields)[N], Rows& rows)
{
    // N comes from the field table, and rows.Fields needs room for that many. Entry i belongs to
    // fields[i], so a test can index both alike.
    for (std::size_t i = 0; i < N; ++i) rows.Fields[i] = Named<QLineEdit>(dialog, fields[i].name);
    rows.DefaultsButton = Named<QPushButton>(dialog, "DefaultsButton");
    rows.OkButton = Named<QPushButton>(dialog, "OkButton");
    rows.CancelButton = Named<QPushButton>(dialog, "CancelButton");
}

}  // namespace

DesignerControls::DesignerControls(const QWidget* form)
{
    // Index i is filled from the name with i + 1: edits[0] receives Edit1, edits[17] Edit18. A
    // swapped entry would still compile and give the tests the wrong field.
    QLineEdit** edits[] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,
                           &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18};
    for (int i = 0; i < 18; ++i) *edits[i] = Named<QLineEdit>(form, qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
    const std::pair<QLabel**, const char*> labels[] = {
        {&Label16, "Label16"},       {&Label23, "Label23"}, {&Label28, "Label28"},
        {&Label30, "Label30"},       {&Label32, "Label32"}, {&Label34, "Label34"},
        {&Label36, "Label36"},       {&Label38, "Label38"}, {&Label39, "Label39"},
        {&Label46, "Label46"},       {&Label49, "Label49"}, {&Label56, "Label56"},
        {&Label58, "Label58"},       {&Label59, "Label59"}, {&ProgressLabel, "ProgressLabel"},
        {&TargetLine, "TargetLine"},
    };
    for (const auto& [label, name] : labels) *label = Named<QLabel>(form, name);
    const std::pair<QPushButton**, const char*> buttons[] = {
        {&Button1, "Button1"}, {&Button2, "Button2"}, {&Button3, "Button3"},
        {&Button4, "Button4"}, {&Button5, "Button5"}, {&DetailsButton, "DetailsButton"},
    };
    for (const auto& [button, name] : buttons) *button = Named<QPushButton>(form, name);
    const std::pair<QAction**, const char*> actions[] = {
        {&CopyAction, "CopyAction"},       {&CopyAllAction, "CopyAllAction"},
        {&SaveAction, "SaveAction"},       {&CancelExportAction, "CancelExportAction"},
        {&LimitsAction, "LimitsAction"},   {&CancelChecksAction, "CancelChecksAction"},
        {&DetailsAction, "DetailsAction"},
    };
    // Actions are QObjects but no widgets; findChild reaches them as long as their chain of
    // parents leads to the form.
    for (const auto& [action, name] : actions) *action = Named<QAction>(form, name);
    GroupBox1 = Named<QGroupBox>(form, "GroupBox1");
    ListView1 = Named<planetovka::SolutionListView>(form, "ListView1");
    Panel1 = Named<QFrame>(form, "Panel1");
    PaintBox1 = Named<planetovka::PaintBox>(form, "PaintBox1");
    ProgressBar1 = Named<QProgressBar>(form, "ProgressBar1");
    ListMenu = Named<QMenu>(form, "ListMenu");
    PassingOnly = Named<QCheckBox>(form, "PassingOnly");
    // The three dialogs must already exist below the form when this runs; one created only on
    // first use would stop the tests here.
    Limits = Named<planetovka::LimitsDialog>(form, "LimitsDialog");
    Load = Named<planetovka::LoadDialog>(form, "LoadDialog");
    Details = Named<planetovka::DetailsDialog>(form, "DetailsDialog");
}

LimitsControls Controls(const planetovka::LimitsDialog* dialog)
{
    LimitsControls c;
    FindEntryRows(dialog, planetovka::kLimitFields, c);
    return c;
}

LoadControls Controls(const planetovka::LoadDialog* dialog)
{
    LoadControls c;
    FindEntryRows(dialog, planetovka::kLoadFields, c);
    c.WidthInMillimetres = Named<QRadioButton>(dialog, "WidthInMillimetres");
    c.WidthPerD1 = Named<QRadioButton>(dialog, "WidthPerD1");
    const char* const materials[] = {"Material1Box", "MaterialSBox", "Material2Box"};
    // The names stand in the order of Materials, and its size bounds the loop, so both must grow
    // together.
    for (std::size_t g = 0; g < c.Materials.size(); ++g) c.Materials[g] = Named<QComboBox>(dialog, materials[g]);
    c.OperatingPoint = Named<QLabel>(dialog, "OperatingPoint");
    return c;
}

DetailsControls Controls(const planetovka::DetailsDialog* dialog)
{
    DetailsControls c;
    c.HeadingLabel = Named<QLabel>(dialog, "DetailsHeading");
    c.Pages = Named<QTabWidget>(dialog, "DetailsPages");
    c.RatingLabel = Named<QLabel>(dialog, "DetailsRating");
    c.LoadButton = Named<QPushButton>(dialog, "DetailsLoadButton");
    c.CopyButton = Named<QPushButton>(dialog, "DetailsCopyButton");
    c.CloseButton = Named<QPushButton>(dialog, "DetailsCloseButton");
    return c;
}

planetovka::SolutionListView* ListOf(const QWidget* form)
{
    return Named<planetovka::SolutionListView>(form, "ListView1");
}

}  // namespace designertest
