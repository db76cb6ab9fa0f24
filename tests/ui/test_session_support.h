// One run of the whole program for the window tests: both windows, the
// settings in a store of the test's own, the design files and the data
// sheet; the settings taken at start and kept at the end, as main() does.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "app/data_sheet.h"
#include "app/design_files.h"
#include "app/settings.h"
#include "calculator/calculator_window.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "tests/ui/support/calculator_fixture.h"

namespace uitest {

struct Session {
    explicit Session(const QString& ini) : store(ini, QSettings::IniFormat), settings(store)
    {
        calculator = std::make_unique<planetovka::TForm1>(state);
        calculatorUi = CalculatorControls(calculator.get());
        designer = std::make_unique<planetovka::TForm2>(state);
        files = std::make_unique<planetovka::DesignFiles>(state, *calculator, *designer, settings);
        sheet = std::make_unique<planetovka::DataSheet>(state, *designer, *files);
        files->TakeSettings();
    }
    ~Session()
    {
        files->KeepSettings();
        sheet.reset();
        files.reset();
        designer.reset();
        calculator.reset();
    }
    QSettings store;
    planetovka::Settings settings;
    planetovka::SessionState state;  // the run's, both windows'
    std::unique_ptr<planetovka::TForm1> calculator;
    CalculatorControls calculatorUi;  // the calculator's controls, by their names
    std::unique_ptr<planetovka::TForm2> designer;
    std::unique_ptr<planetovka::DesignFiles> files;
    std::unique_ptr<planetovka::DataSheet> sheet;
};

}  // namespace uitest
