/*
 * Edits the inputs of the load rating in two copies: inputs_ is what the last OK or SetInputs
 * kept, edited_ is what the controls change. Open starts edited_ from inputs_ and adds the torque
 * and speed it is given, ShowInputs brings the controls into line with it, and Accept copies it
 * back and emits InputsAccepted. The torque and speed have no control here and are carried along
 * separately wherever the other inputs are replaced. InstallLoadDialog ties the dialog to a menu
 * action that reads the session at each opening.
 */
#include "designer/load_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/field_rule.h"
#include "core/numformat.h"
#include "core/state.h"
#include "designer/check_cells.h"
#include "designer/limits_dialog.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"
#include "entry/look.h"
#include "entry/shown_text.h"

namespace planetovka {

namespace {

constexpr int kFontSize = 13;

// This array, the two below and Materials share one index: 0 is gear 1, 1 the satellites, 2 the
// ring. A change of order has to be made in all of them.
const char* const kMaterialNames[3] = {"Material1Box", "MaterialSBox", "Material2Box"};
// QT_TRANSLATE_NOOP only marks the captions for translation; the lookup happens in CreateControls,
// through tr().
const char* const kMaterialCaptions[3] = {QT_TRANSLATE_NOOP("planetovka::LoadDialog", "Materiál kola 1"),
                                          QT_TRANSLATE_NOOP("planetovka::LoadDialog", "Materiál satelitů"),
                                          QT_TRANSLATE_NOOP("planetovka::LoadDialog", "Materiál korunového kola 2")};

int RatingInputs::*const kMaterialOf[3] = {&RatingInputs::material1, &RatingInputs::materialS,
                                           &RatingInputs::material2};

// Both stresses are rounded to whole numbers for display: 1500 and 430 would read "(σHlim 1500,
// σFlim 430 N/mm²)".
QString MaterialText(const Material& m)
{
    return QStringLiteral("%1 (σHlim %2, σFlim %3 N/mm²)")
        .arg(CoreText(m.name))
        .arg(m.sigmaHlim, 0, 'f', 0)
        .arg(m.sigmaFlim, 0, 'f', 0);
}

}  // namespace

LoadDialog::LoadDialog(SessionState& session, QWidget* parent) : QDialog(parent)
{
    // Creates the widgets that the binding and the connections below use; their pointers are null
    // before it.
    CreateControls();
    entry_ = new EntryController(this, session);
    for (int i = 0; i < kLoadFieldCount; ++i) entry_->Bind(Fields[i], LoadRule(kLoadFields[i], edited_));

    connect(OkButton, &QPushButton::clicked, this, &LoadDialog::Accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(DefaultsButton, &QPushButton::clicked, this, [this] {
        // T1 and n1U belong to the operating point, not to the user's inputs, so they survive the
        // reset. inputs_ stays as it was until OK.
        RatingInputs d;
        d.T1 = edited_.T1;
        d.n1U = edited_.n1U;
        edited_ = d;
        ShowInputs();
    });
    // A switch between the two radio buttons makes both emit toggled, one with false and one with
    // true. Only the one turned on writes the mode, so the order of the two signals does not
    // matter.
    connect(WidthInMillimetres, &QRadioButton::toggled, this, [this](bool on) {
        if (on) edited_.widthMode = FaceWidthMode::Millimetres;
    });
    connect(WidthPerD1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) edited_.widthMode = FaceWidthMode::PerD1;
    });
    for (int g = 0; g < 3; ++g)
        connect(Materials[g], &QComboBox::currentIndexChanged, this,
                [this, g](int index) { edited_.*kMaterialOf[g] = index; });
}

void LoadDialog::CreateControls()
{
    setObjectName(QStringLiteral("LoadDialog"));
    setWindowTitle(tr("Zatížení"));
    setFont(PixelFont(Face::Designer, kFontSize));
    setWindowModality(Qt::WindowModal);

    OperatingPoint = new QLabel(this);
    OperatingPoint->setObjectName(QStringLiteral("OperatingPoint"));
    OperatingPoint->setWordWrap(true);

    auto* grid = new QGridLayout;
    int row = 0;
    for (int g = 0; g < 3; ++g, ++row) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(kMaterialNames[g]));
        // Items are added in the order of kMaterials, so a box's current index is the material
        // index that RatingInputs stores.
        for (const Material& m : kMaterials) box->addItem(MaterialText(m));
        auto* caption = new QLabel(tr(kMaterialCaptions[g]), this);
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1, 1, 2);
        Materials[g] = box;
    }
    // The two buttons share the dialog as parent, which makes them exclude each other without a
    // button group.
    WidthInMillimetres = new QRadioButton(tr("platí"), this);
    WidthInMillimetres->setObjectName(QStringLiteral("WidthInMillimetres"));
    WidthPerD1 = new QRadioButton(tr("platí"), this);
    WidthPerD1->setObjectName(QStringLiteral("WidthPerD1"));
    // The materials have used rows 0 to 2, so field i lands in row 3 + i. The radio buttons find
    // their rows by comparing member pointers, so they follow their fields if the table is
    // reordered.
    for (int i = 0; i < kLoadFieldCount; ++i, ++row) {
        QLineEdit* field = AddEntryRow(this, grid, row, CoreText(kLoadFields[i].caption), kLoadFields[i].name);
        if (kLoadFields[i].value == &RatingInputs::b) grid->addWidget(WidthInMillimetres, row, 2);
        if (kLoadFields[i].value == &RatingInputs::bPerD1) grid->addWidget(WidthPerD1, row, 2);
        Fields[i] = field;
    }
    auto* note = new QLabel(tr("Šířka ozubení je společná všem třem kolům. Zatížení platí do konce "
                               "běhu programu."),
                            this);
    note->setObjectName(QStringLiteral("LoadNote"));
    note->setWordWrap(true);

    DefaultsButton = new QPushButton(tr("Výchozí"), this);
    DefaultsButton->setObjectName(QStringLiteral("DefaultsButton"));
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(tr("Zrušit"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Enter in a list of materials must not close the dialog.
    for (QPushButton* b : {DefaultsButton, OkButton, CancelButton}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DefaultsButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* all = new QVBoxLayout(this);
    all->addWidget(OperatingPoint);
    all->addLayout(grid);
    all->addWidget(note);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Tab: the materials, each field (its "platí" after it), the buttons.
    std::vector<QWidget*> order(Materials.begin(), Materials.end());
    // Repeats the test of the layout loop above, so that a radio button comes right after the
    // field it stands beside.
    for (int i = 0; i < kLoadFieldCount; ++i) {
        order.push_back(Fields[i]);
        if (kLoadFields[i].value == &RatingInputs::b) order.push_back(WidthInMillimetres);
        if (kLoadFields[i].value == &RatingInputs::bPerD1) order.push_back(WidthPerD1);
    }
    order.insert(order.end(), {DefaultsButton, OkButton, CancelButton});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void LoadDialog::Open(int mode, double T1, double n1U)
{
    mode_ = mode;
    // Starts again from the kept inputs, which discards entries left by a cancelled round. The new
    // operating point goes into edited_ alone; inputs_ takes it over only in Accept.
    edited_ = inputs_;
    edited_.T1 = T1;
    edited_.n1U = n1U;
    ShowInputs();
    open();
    Materials[0]->setFocus(Qt::OtherFocusReason);
}

void LoadDialog::SetInputs(const RatingInputs& inputs)
{
    // The kept operating point is saved before the assignment overwrites it, so the T1 and n1U
    // that come with the argument are ignored. edited_ follows, and with it the controls.
    const double T1 = inputs_.T1, n1U = inputs_.n1U;
    inputs_ = inputs;
    inputs_.T1 = T1;
    inputs_.n1U = n1U;
    edited_ = inputs_;
    ShowInputs();
}

void LoadDialog::ShowInputs()
{
    OperatingPoint->setText(OperatingPointToolTip(mode_, edited_.T1, edited_.n1U));
    for (int g = 0; g < 3; ++g) {
        // Without the blocker, setting the index would call the handler that writes back into
        // edited_, the very struct being shown.
        const QSignalBlocker quiet(Materials[g]);
        const int index = edited_.*kMaterialOf[g];
        // An index outside 0 … kMaterialCount - 1, such as -1, selects kDefaultMaterial in the
        // box.
        Materials[g]->setCurrentIndex(index >= 0 && index < kMaterialCount ? index : kDefaultMaterial);
    }
    {
        // Both buttons are blocked because checking one also unchecks the other. Qt does not let
        // the checked button of an exclusive pair be unchecked directly, so a change to PerD1
        // takes effect at the second setChecked, which clears the first button.
        const QSignalBlocker quietA(WidthInMillimetres), quietB(WidthPerD1);
        WidthInMillimetres->setChecked(edited_.widthMode == FaceWidthMode::Millimetres);
        WidthPerD1->setChecked(edited_.widthMode == FaceWidthMode::PerD1);
    }
    for (int i = 0; i < kLoadFieldCount; ++i)
        ShowFieldText(Fields[i],
                      QString::fromStdString(LoadText(edited_.*kLoadFields[i].value, kLoadFields[i].decimals)));
}

void LoadDialog::Accept()
{
    // Kept before any message, and neither message stops the OK: the signal and the closing follow
    // in each case. At most one message appears; mode 0 with T1 = 0 gives only the one for the
    // mode. Writing the torque test as !(T1 > 0) also catches NaN, besides zero and negative
    // values.
    inputs_ = edited_;
    // The inputs are kept; the sets are shown unrated ("–") until the
    // calculator has a load.
    if (mode_ < 1 || mode_ > 6)
        ShowMessage(this, CoreText(kErrorCaption), CoreText(kDifferentialMessage));
    else if (!(inputs_.T1 > 0))
        ShowMessage(this, CoreText(kErrorCaption), CoreText(kNoTorqueMessage));
    emit InputsAccepted(inputs_);
    accept();
}

// The window is the parent of both the dialog and the action. The handlers hold the session by
// reference, so it must outlive the dialog.
LoadDialog* InstallLoadDialog(SessionState& session, QWidget* window, QMenu* listMenu)
{
    auto* dialog = new LoadDialog(session, window);
    auto* action = new QAction(QCoreApplication::translate("planetovka::LoadDialog", "Zatížení…"), window);
    action->setObjectName(QStringLiteral("LoadAction"));
    // After "Meze kontrol…", or last when the menu has none.
    QAction* before = nullptr;
    const QList<QAction*> actions = listMenu->actions();
    // Remembers the action after "LimitsAction", since insertAction puts the new one in front of a
    // given action. With the actions A, LimitsAction, B it is B; with LimitsAction last the loop
    // ends before reaching it, before stays null and the new action is appended.
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->objectName() == QLatin1String("LimitsAction")) before = actions[i + 1];
    listMenu->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, dialog, [dialog, &session] {
        // Opened once the menu has closed: the menu gives the focus back to
        // the window as it closes, which would take it from the dialog.
        QMetaObject::invokeMethod(
            dialog,
            [dialog, &session] {
                // The session is read when this queued call runs, so the dialog gets the mode,
                // torque and speeds of that moment.
                dialog->Open(session.ModeCode, session.T1,
                             SpeedAgainstCarrier(session.ModeCode, session.n1, session.nU));
            },
            Qt::QueuedConnection);
    });
    return dialog;
}

}  // namespace planetovka
