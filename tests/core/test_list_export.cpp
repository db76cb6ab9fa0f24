// The list written out: its cells as the list shows them, the header, the
// clipboard's and a CSV file's separators, the order of a view, stopping on
// request or on a failed write, and the file that takes its name only when
// it is complete.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/list_export.h"
#include "tests/core/vector_rows.h"

using namespace planetovka;
namespace fs = std::filesystem;

namespace {

std::string Cells(const ListedRow& row, std::string_view decimal)
{
    std::string line;
    for (int c = 0; c < kSolutionColumnCount; ++c) {
        char buf[kMostCellChars + 8];
        if (c > 0) line += '|';
        line.append(buf, WriteCell(buf, row, c, decimal));
    }
    return line;
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The files of a folder, hidden ones (temporary files) included.
std::vector<std::string> Files(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TempFolder {
public:
    TempFolder()
    {
        std::string name = (fs::temp_directory_path() / "planetovka-export-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

// The cells of the columns, as the list writes them (the general format's
// cases from its own table; integers in decimal; the gap empty without one;
// the checks' four empty in rows whose list keeps no checks).
TEST(ListColumns, CellsAsTheListShowsThem)
{
    struct Case {
        ListedRow row;
        const char* comma;
        const char* point;
    };
    const Case cases[] = {
        {{{27, 27, 81, 0, 0, 0, 17.8, 0, 27}, true},
         "27|27|81|0|0|0|17,8|0|27|||||||",
         "27|27|81|0|0|0|17.8|0|27|||||||"},
        {{{27, 28, 81, 0.5, -0.125, -1.126806, 17.6457, 0.0015, 27.5}, true},
         "27|28|81|0,5|-0,125|-1,127|17,6|0,0015|27,5|||||||",
         "27|28|81|0.5|-0.125|-1.127|17.6|0.0015|27.5|||||||"},
        {{{100, 10, 1000, -2.7755575615628914e-17, 12345, 0.0000123, 1234.56, -19.96152, 1234.56}, false},
         "100|10|1000|-2,776E-17|1,235E4|1,23E-5||-20|1235|||||||",
         "100|10|1000|-2.776E-17|1.235E4|1.23E-5||-20|1235|||||||"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(c.row, ","), c.comma);
        EXPECT_EQ(Cells(c.row, "."), c.point);
    }
    EXPECT_EQ(ColumnValue(cases[2].row, 6), std::nullopt);
    EXPECT_EQ(ColumnValue(cases[1].row, 6), 17.6457);
    EXPECT_EQ(ColumnValue(cases[1].row, 0), 27.0);
    EXPECT_EQ(ColumnValue(cases[1].row, 9), std::nullopt);
    EXPECT_EQ(ColumnValue(cases[1].row, 12), std::nullopt);
}

TEST(ListExport, HeaderAndRowsInTheViewsOrder)
{
    VectorRows rows;
    rows.Add(27, 27, 81, 0, 0, 0, 17.8, 0, 27);
    rows.Add(27, 28, 81, 0, 0, -1.127, 17.6, 0, 27.5);
    rows.Add(30, 30, 90, 0, 0, 0, 20, 0, 30, false);
    const ViewRows searchOrder{3, true, {}};
    const ViewRows reversed{3, false, {2, 0, 1}};

    EXPECT_EQ(RowsText(rows, searchOrder, ClipboardFormat(",")),
              "z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw\tεα1S\tεαS2\tsa/mn\tkontrola\tSH\tSF\tb min\n"
              "27\t27\t81\t0\t0\t0\t17,8\t0\t27\t\t\t\t\t\t\t\n"
              "27\t28\t81\t0\t0\t-1,127\t17,6\t0\t27,5\t\t\t\t\t\t\t\n"
              "30\t30\t90\t0\t0\t0\t\t0\t30\t\t\t\t\t\t\t\n");
    EXPECT_EQ(RowsText(rows, reversed, CsvFormat(",")),
              "z1;zs;z2;x1;xs;x2;mezera;D [%];aw;εα1S;εαS2;sa/mn;kontrola;SH;SF;b min\n"
              "30;30;90;0;0;0;;0;30;;;;;;;\n"
              "27;27;81;0;0;0;17,8;0;27;;;;;;;\n"
              "27;28;81;0;0;-1,127;17,6;0;27,5;;;;;;;\n");
    EXPECT_EQ(RowsText(rows, ViewRows{1, false, {1}}, CsvFormat(".")),
              "z1,zs,z2,x1,xs,x2,mezera,D [%],aw,εα1S,εαS2,sa/mn,kontrola,SH,SF,b min\n"
              "27,28,81,0,0,-1.127,17.6,0,27.5,,,,,,,\n");
    // A heading that holds the separator is quoted in a CSV file.
    const ExportFormat spaced{std::string(1, ' '), std::string(1, '.'), true};
    EXPECT_EQ(RowsText(rows, ViewRows{0, true, {}}, spaced),
              "z1 zs z2 x1 xs x2 mezera \"D [%]\" aw εα1S εαS2 sa/mn kontrola SH SF \"b min\"\n");
}

namespace {

VectorRows ManyRows(int n)
{
    VectorRows rows;
    for (int i = 0; i < n; ++i) rows.Add(12 + i % 50, 12, 40 + i % 300, 0.05 * (i % 20), 0, -0.5, 17.5, 0.25, 30);
    return rows;
}

// Takes the text; stops taking it after `failAfter` writes (−1: never), or
// asks the export to stop after `cancelAfter` writes.
class TestSink final : public ExportSink {
public:
    explicit TestSink(ExportControl& control, int failAfter = -1, int cancelAfter = -1)
        : control_(control), failAfter_(failAfter), cancelAfter_(cancelAfter)
    {
    }
    bool Write(const char* data, std::size_t size) override
    {
        if (writes_ == failAfter_) return false;
        if (++writes_ == cancelAfter_) control_.cancel = true;
        text.append(data, size);
        return true;
    }
    void Expect(std::size_t bytes) override { expected = bytes; }
    std::string text;
    std::size_t expected = 0;

private:
    ExportControl& control_;
    int writes_ = 0;
    const int failAfter_, cancelAfter_;
};

}  // namespace

// On one thread and on several, the same text; a request to stop or a
// failed write ends the export early.
TEST(ListExport, EndsDoneCancelledOrFailed)
{
    const VectorRows rows = ManyRows(100000);
    for (const ViewRows& view : {ViewRows{rows.Count(), true, {}}, ViewRows{3, false, {99999, 5, 70000}}}) {
        const std::string oneThread = RowsText(rows, view, ClipboardFormat(","));
        for (const int threads : {1, 4}) {
            ExportControl control;
            TestSink sink(control);
            EXPECT_EQ(WriteRows(rows, view, ClipboardFormat(","), sink, control, threads), ExportEnd::Done);
            EXPECT_EQ(control.rowsDone, view.count);
            EXPECT_EQ(sink.text, oneThread) << threads;
            EXPECT_EQ(std::count(sink.text.begin(), sink.text.end(), '\n'), view.count + 1);
            // The size told early is close to the size written.
            EXPECT_NEAR(static_cast<double>(sink.expected), static_cast<double>(sink.text.size()),
                        0.05 * static_cast<double>(sink.text.size()));
        }
    }
    const ViewRows all{rows.Count(), true, {}};
    EXPECT_EQ(RowsText(rows, ViewRows{2, false, {99999, 5}}, ClipboardFormat(",")),
              "z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw\tεα1S\tεαS2\tsa/mn\tkontrola\tSH\tSF\tb min\n"
              "61\t12\t139\t0,95\t0\t-0,5\t17,5\t0,25\t30\t\t\t\t\t\t\t\n"
              "17\t12\t45\t0,25\t0\t-0,5\t17,5\t0,25\t30\t\t\t\t\t\t\t\n");
    for (const int threads : {1, 4}) {
        ExportControl control;
        TestSink sink(control, -1, 2);
        EXPECT_EQ(WriteRows(rows, all, ClipboardFormat(","), sink, control, threads), ExportEnd::Cancelled);
        EXPECT_GT(control.rowsDone, 0);
        EXPECT_LT(control.rowsDone, 100000);
        for (const int failAfter : {0, 1, 3}) {
            ExportControl failing;
            TestSink refusing(failing, failAfter);
            EXPECT_EQ(WriteRows(rows, all, CsvFormat(","), refusing, failing, threads), ExportEnd::Failed) << failAfter;
        }
    }
}

TEST(AtomicFile, TakesItsNameOnlyWhenComplete)
{
    TempFolder folder;
    const fs::path target = folder.path / "reseni.csv";
    {
        std::ofstream(target) << "old";
    }
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(target.string()));
        ASSERT_TRUE(file.Write("new ", 4));
        // Until the commit the old file stays, and the new one has another name.
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(Files(folder.path).size(), 2u);
        ASSERT_TRUE(file.Write("text", 4));
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(Read(target), "new text");
    EXPECT_EQ(Files(folder.path), std::vector<std::string>{"reseni.csv"});
    // Readable by others as an ordinary file is (the umask of 022).
    const mode_t mask = umask(022);
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open((folder.path / "b.csv").string()));
        ASSERT_TRUE(file.Commit());
    }
    umask(mask);
    EXPECT_EQ(fs::status(folder.path / "b.csv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    // Not committed: nothing is left, the old file unchanged.
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(target.string()));
        ASSERT_TRUE(file.Write("half", 4));
    }
    EXPECT_EQ(Read(target), "new text");
    EXPECT_EQ(Files(folder.path), (std::vector<std::string>{"b.csv", "reseni.csv"}));
}

TEST(AtomicFile, SaysWhyItCannotBeWritten)
{
    TempFolder folder;
    {
        std::ofstream(folder.path / "a file") << "x";
    }
    fs::create_directory(folder.path / "a folder");
    struct Case {
        fs::path path;
        AtomicFile::Problem problem;
    };
    const Case cases[] = {
        {folder.path / "a file" / "reseni.csv", AtomicFile::Problem::NoFolder},
        {folder.path / "none" / "reseni.csv", AtomicFile::Problem::NoFolder},
        {folder.path / "a folder", AtomicFile::Problem::IsFolder},
        {folder.path / "a folder" / "", AtomicFile::Problem::IsFolder},
    };
    for (const Case& c : cases) {
        AtomicFile file;
        EXPECT_FALSE(file.Open(c.path.string())) << c.path;
        EXPECT_EQ(file.Failure(), c.problem) << c.path;
    }
    EXPECT_EQ(Files(folder.path), (std::vector<std::string>{"a file", "a folder"}));
}

TEST(AtomicFile, ReadOnlyFolder)
{
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    TempFolder folder;
    fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
    AtomicFile file;
    EXPECT_FALSE(file.Open((folder.path / "reseni.csv").string()));
    EXPECT_EQ(file.Failure(), AtomicFile::Problem::NoPermission);
}

// A write that finds no room (here the process's limit on a file's size, as
// a full disk does) fails the export, and no file is left.  The test leaves
// SIGXFSZ as the program has it: a write past the limit must fail with
// EFBIG, not end the process.
TEST(AtomicFile, AFailedWriteLeavesNoFile)
{
    TempFolder folder;
    const VectorRows rows = ManyRows(100000);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_TRUE(FileSizeSignalIgnored());
    rlimit small = before;
    small.rlim_cur = 300 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExportEnd end;
    AtomicFile::Problem problem;
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open((folder.path / "reseni.csv").string()));
        ExportControl control;
        end = WriteRows(rows, ViewRows{rows.Count(), true, {}}, CsvFormat(","), file, control, 2);
        problem = file.Failure();
    }
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(end, ExportEnd::Failed);
    EXPECT_EQ(problem, AtomicFile::Problem::NoSpace);
    EXPECT_TRUE(Files(folder.path).empty());
}
