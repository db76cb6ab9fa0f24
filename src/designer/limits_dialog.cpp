#include "designer/limits_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "entry/core_texts.h"
#include "entry/entry_controller.h"
#include "entry/look.h"
#include "entry/shown_text.h"

namespace planetovka {

namespace {

constexpr int kFontSize = 13;
constexpr int kFieldFontSize = 16;  // the designer's fields
constexpr QSize kFieldSize(72, 28);

}  // namespace

QLineEdit* AddEntryRow(QWidget* dialog, QGridLayout* grid, int row, const QString& caption, const char* name)
{
    auto* label = new QLabel(caption, dialog);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(PixelFont(Face::Designer, kFieldFontSize));
    field->setFixedSize(kFieldSize);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

LimitsDialog::LimitsDialog(SessionState& session, QWidget* parent) : QDialog(parent)
{
    CreateControls();
    entry_ = new EntryController(this, session);
    for (int i = 0; i < kLimitFieldCount; ++i) entry_->Bind(Fields[i], LimitRule(kLimitFields[i], edited_));

    connect(OkButton, &QPushButton::clicked, this, [this] {
        emit LimitsAccepted(edited_);
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(DefaultsButton, &QPushButton::clicked, this, [this] {
        edited_ = CheckLimits{};
        ShowLimits();
    });
}

void LimitsDialog::CreateControls()
{
    setObjectName(QStringLiteral("LimitsDialog"));
    setWindowTitle(tr("Meze kontrol"));
    setFont(PixelFont(Face::Designer, kFontSize));
    setWindowModality(Qt::WindowModal);

    auto* fields = new QGridLayout;
    int row = 0;
    for (int i = 0; i < kLimitFieldCount; ++i) {
        if (kLimitFields[i].limit == &CheckLimits::toolAddendum) {
            // The tool and the ring's tip change the figures, not their limits.
            auto* heading = new QLabel(tr("Nástroj (základní profil) a hlava věnce:"), this);
            heading->setObjectName(QStringLiteral("ToolHeading"));
            fields->addWidget(heading, row++, 0, 1, 2);
        }
        Fields[i] = AddEntryRow(this, fields, row++, CoreText(kLimitFields[i].caption), kLimitFields[i].name);
    }
    auto* note = new QLabel(tr("Řešení vyhovuje, když každá hodnota dosahuje své meze.\n"
                               "Nástroj a hlava věnce mění samotné hodnoty kontrol.\n"
                               "Meze platí do konce běhu programu."),
                            this);
    note->setObjectName(QStringLiteral("LimitsNote"));

    DefaultsButton = new QPushButton(tr("Výchozí"), this);
    DefaultsButton->setObjectName(QStringLiteral("DefaultsButton"));
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(tr("Zrušit"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DefaultsButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addWidget(note);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[kLimitFieldCount + 3] = {};
    for (int i = 0; i < kLimitFieldCount; ++i) order[i] = Fields[i];
    order[kLimitFieldCount] = DefaultsButton;
    order[kLimitFieldCount + 1] = OkButton;
    order[kLimitFieldCount + 2] = CancelButton;
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void LimitsDialog::Open(const CheckLimits& current)
{
    edited_ = current;
    ShowLimits();
    open();
    Fields[0]->setFocus(Qt::OtherFocusReason);
    Fields[0]->selectAll();
}

void LimitsDialog::ShowLimits()
{
    for (int i = 0; i < kLimitFieldCount; ++i)
        ShowFieldText(Fields[i],
                      QString::fromStdString(LimitText(edited_.*kLimitFields[i].limit, kLimitFields[i].decimals)));
}

}  // namespace planetovka
