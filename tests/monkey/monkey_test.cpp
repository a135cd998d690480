// The monkey test: each of the four programs, its windows wired as its main() wires them, working in a folder of
// its own with a copy of its shipped caves, given random input for a number of events from a seed, its dialogs
// answered at random. A run passes when nothing crashed (the sanitizer tree aborts on any report), no file outside
// the run's folder changed, a window stayed open while the program ran, and every collection file the run
// saved still reads back as it was written, each of its caves a cave line as the program writes one (every
// recording as a recording).
//
//   monkey_test [--program 0.9999|0.999|0.99|0.9|all] [--seed S] [--events N] [--seconds T] [--found] [--verbose]
//
// --seconds repeats the run with the seeds S, S+1, ... until that time has passed. --found replays the seeds
// that once found a fault. ZOVUZ_MONKEY_SEED and ZOVUZ_MONKEY_EVENTS give the seed and the events too. A failure
// prints its program, seed and events, and the events just before it.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program/program_windows.h"
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/kodovani.h"
#include "editions/edition.h"
#include "game/midi_output.h"
#include "game/midi_synth.h"
#include "help/help_window.h"
#include "monkey.h"
#include "player/key_bindings.h"
#include "player/qt_keys.h"
#include "player/record_store.h"
#include "player/records_file.h"
#include "random_dialogs.h"
#include "rules/random_source.h"
#include "rules/replay_reader.h"

using namespace zovuz;
using namespace zovuz::monkey;
namespace fs = std::filesystem;

namespace {

struct Program {
    const char* name;
    EditionId edition;
    const char* caves; // its shipped caves, below data/
};

const std::vector<Program> programs = {
    {"0.9999", EditionId::Current, "komnaty"},
    {"0.999", EditionId::V0999, "editions/0.999/Komnaty"},
    {"0.99", EditionId::V099, "editions/0.99/Komnaty"},
    {"0.9", EditionId::V09, "editions/0.9/Komnaty"},
};

// Seeds that once found a fault, replayed by --found; each fault is mended and stays so.
struct FoundFault {
    const char* program;
    std::uint64_t seed;
    int events;
    const char* fault;
};
const std::vector<FoundFault> foundFaults = {
    {"0.9999", 74, 1000, "a folder chosen as the recording to replay ended the program (an exception reading it)"},
    {"0.9999", 104, 1500, "the cave editor destroyed with the focus in a property box wrote into its freed model"},
};

class SilentMidiOutput final : public MidiOutput {
public:
    bool open() override { return true; }
    void close() override {}
    void send(std::uint32_t) override {}
};

// What a file held: its size and a hash of its bytes, and for the folders outside the run its time as well.
struct FileState {
    std::uintmax_t size = 0;
    QByteArray hash;
    fs::file_time_type time;
    friend bool operator==(const FileState&, const FileState&) = default;
};
using Snapshot = std::map<std::string, FileState>;

Snapshot snapshot(const fs::path& root, bool hashes)
{
    Snapshot files;
    std::error_code error;
    if (!fs::exists(root, error))
        return files;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error)
            break;
        FileState state;
        state.time = it->last_write_time(error);
        if (it->is_regular_file(error)) {
            state.size = it->file_size(error);
            if (hashes) {
                QFile file(QString::fromStdString(it->path().string()));
                if (file.open(QIODevice::ReadOnly))
                    state.hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
            }
        }
        files[it->path().string()] = state;
    }
    return files;
}

// Paths that differ between two snapshots: changed, added or gone.
std::vector<std::string> changes(const Snapshot& before, const Snapshot& after)
{
    std::vector<std::string> changed;
    for (const auto& [path, state] : after)
        if (auto it = before.find(path); it == before.end() || !(it->second == state))
            changed.push_back(path);
    for (const auto& [path, state] : before)
        if (!after.contains(path))
            changed.push_back(path + " (gone)");
    return changed;
}

// A collection file's lines unscrambled (each scrambling of the same text differs).
std::vector<std::string> decodedLines(const std::string& contents)
{
    std::vector<std::string> lines = splitLines(contents);
    for (std::string& line : lines)
        line = Decode(line);
    return lines;
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            copyFolder(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
        else
            QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
    }
}

// Calls back whenever a modal window or a pop-up menu shows.
class ShowWatcher final : public QObject {
public:
    explicit ShowWatcher(std::function<void()> shown) : m_shown(std::move(shown)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            (static_cast<QWidget*>(watched)->isModal() || static_cast<QWidget*>(watched)->windowType() == Qt::Popup))
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

// One start of the program: its windows over the run's seams, as runProgram wires them.
struct Session {
    Session(const Edition& edition, Dialogs& dialogs, MIDISynth& midi, RandomSource& random, const QString& folder)
        : keys(makeKeyBindings())
    {
        if (edition.playerAdditions)
            records.emplace(recordsFile().toStdString(), errors);
        windows = std::make_unique<ProgramWindows>(ProgramServices{
            .dialogs = dialogs,
            .midi = midi,
            .random = random,
            .edition = edition,
            .folder = folder,
            .keyBindings = edition.playerAdditions ? &keys : nullptr,
            .records = records ? &*records : nullptr,
            .settingsFile = edition.playerAdditions ? keySettings.file() : QString()});
        QObject::connect(&windows->start(), &frmStart::programEndRequested, [this] { ended = true; });
        if (edition.playerAdditions) {
            keySettings.load(keys, errors);
            frmStart& start = windows->start();
            start.setHelpOpener([this, &dialogs, &start] {
                if (help == nullptr)
                    help = new HelpWindow(keys, keySettings, dialogs, &start);
                help->show();
                help->raise();
                help->activateWindow();
            });
        }
    }

    std::ostringstream errors;
    KeyBindings keys;
    const KeySettings keySettings;
    std::optional<RecordStore> records;
    std::unique_ptr<ProgramWindows> windows;
    HelpWindow* help = nullptr;
    bool ended = false;
};

// One run of one program from one seed.
class Run {
public:
    Run(const Program& program, std::uint64_t seed, int events, bool verbose)
        : m_program(program),
          m_edition(Edition::get(program.edition)),
          m_seed(seed),
          m_events(events),
          // Each program draws its own events from a seed, even where two programs' windows look alike.
          m_random(seed ^ (static_cast<std::uint64_t>(&program - programs.data()) * 0x9E3779B97F4A7C15ULL)),
          m_gameRandom(seed),
          m_midi(m_output),
          m_monkey(m_random)
    {
        m_monkey.setVerbose(verbose);
        m_monkey.timePasses = [this](int times) { letTimePass(times); };
    }

    // The faults found; none when the run passed.
    std::vector<std::string> play()
    {
        QTemporaryDir folder;
        m_folder = folder.path() + QStringLiteral("/program");
        layOut();
        m_dialogs.emplace(m_random, m_folder);
        const Snapshot before = snapshot(m_folder.toStdString(), true);

        m_level = QThread::currentThread()->loopLevel();
        // A modal window or a pop-up menu that runs its own event loop is served from inside that loop.
        ShowWatcher watcher([this] { QMetaObject::invokeMethod(qApp, [this] { serveModalLoop(); }, Qt::QueuedConnection); });
        while (m_done < m_events && m_faults.empty()) {
            if (!m_session)
                startSession();
            event();
            if (m_session->ended)
                endSession();
        }
        if (m_session)
            endSession();
        checkSavedFiles(before);
        return m_faults;
    }

    const std::deque<QString>& recentEvents() const { return m_monkey.recentEvents(); }
    // What the run did, in a line.
    std::string summary() const
    {
        return std::to_string(m_done) + " events, " + std::to_string(m_sessions) + " starts of the program, " +
               std::to_string(m_ticks) + " timer steps, " + std::to_string(m_dialogs->answered()) +
               " dialogs answered, " + std::to_string(m_savedFiles) + " files saved";
    }

private:
    // The program's folder as an installed copy lays it out, with a few files that are not what their names
    // say in a folder beside it.
    void layOut()
    {
        const QString data = QStringLiteral(ZOVUZ_DATA_DIR "/");
        copyFolder(data + QString::fromLatin1(m_program.caves),
                   m_folder + QLatin1Char('/') + QString::fromUtf8(m_edition.folderName.data(),
                                                                   static_cast<qsizetype>(m_edition.folderName.size())));
        const QString other = m_folder + QStringLiteral("/jinde");
        QDir().mkpath(other);
        QFile::copy(data + QStringLiteral("demo.tpr"), other + QStringLiteral("/demo.tpr"));
        QFile::copy(data + QStringLiteral("komnaty/01_vyuka.tp"), other + QStringLiteral("/vyuka.tp"));
        QByteArray noise;
        for (int i = 0; i < 700; ++i)
            noise.append(static_cast<char>(m_random.below(256)));
        for (const auto& [name, bytes] : {std::pair{"sum.tp", noise}, std::pair{"prazdny.tp", QByteArray()},
                                          std::pair{"sum.tap", noise}, std::pair{"sum.tpr", noise}}) {
            QFile file(other + QLatin1Char('/') + QLatin1String(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
    }

    void startSession()
    {
        ++m_sessions;
        m_session = std::make_unique<Session>(m_edition, *m_dialogs, m_midi, m_gameRandom, m_folder);
        // Mostly the start window; sometimes a file given on the command line.
        QStringList arguments;
        if (m_random.percent(15)) {
            QStringList files;
            QDirIterator it(m_folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            if (!files.isEmpty())
                arguments << files[m_random.below(static_cast<int>(files.size()))];
        }
        m_session->windows->open(arguments);
        settle();
    }

    void endSession()
    {
        m_monkey.forget();
        m_session.reset();
        settle();
    }

    // One event, and what it posted delivered.
    void event()
    {
        m_monkey.step();
        ++m_done;
        settle();
        if (!m_session->ended && m_level == QThread::currentThread()->loopLevel() && !anyWindowShown())
            fault("no window of the program is left open, yet the program has not ended");
    }

    // Events for a modal window's or a pop-up menu's own loop, until it closes (or the events run out: then it is
    // closed).
    void serveModalLoop()
    {
        const int level = QThread::currentThread()->loopLevel();
        if (level <= m_level || m_serving >= level)
            return;
        QPointer<QWidget> modal = QApplication::activePopupWidget();
        if (!modal)
            modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const int outer = m_serving;
        m_serving = level;
        while (modal && modal->isVisible() && m_done < m_events && m_faults.empty() && !m_session->ended)
            event();
        if (modal && modal->isVisible())
            modal->close();
        m_serving = outer;
    }

    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool anyWindowShown() const
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::Popup)
                return true;
        return false;
    }

    // The game window's timers, each firing as it would while time passes, as long as nothing holds them.
    void letTimePass(int times)
    {
        Hra& hra = m_session->windows->hra();
        for (int i = 0; i < times && !m_session->ended; ++i) {
            if (hra.windowMenu()->isVisible())
                return;
            if (hra.tickFiring())
                hra.tmrHraTimer();
            else if (hra.countdownRunning())
                hra.tmrSecondsTimer();
            else if (hra.messageTimerRunning())
                hra.tmrMsgTimer();
            else
                return;
            ++m_ticks;
            settle();
        }
    }

    // Every file the run added or changed in its folder reads back: a collection as exactly what it was written
    // as, a recording (saved where a recording was asked for) as a recording.
    void checkSavedFiles(const Snapshot& before)
    {
        const Snapshot after = snapshot(m_folder.toStdString(), true);
        for (const std::string& path : changes(before, after)) {
            if (path.ends_with(" (gone)") || fs::is_directory(path))
                continue;
            ++m_savedFiles;
            const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
            if (m_dialogs->recordingTargets().contains(file) && ReplayReader::open(path).has_value())
                continue;
            const std::optional<std::string> contents = readWholeFile(path);
            if (!contents || decodedLines(serializeCollection(parseCollection(*contents))) != decodedLines(*contents)) {
                fault("the saved file " + path + " does not read back as a collection");
                continue;
            }
            // Each of its caves is a cave line as the program writes one.
            const Collection collection = parseCollection(*contents);
            const bool slime = m_edition.caveLineHasSlime;
            for (int n = 1; n <= collection.caveCount; ++n) {
                const std::string& line = collection.caves[static_cast<std::size_t>(n)];
                if (CaveToLine(ParseCave(line, slime), slime) != line)
                    fault("cave " + std::to_string(n) + " of the saved file " + path + " is no cave line");
            }
        }
    }

    void fault(const std::string& what) { m_faults.push_back(what); }

    const Program& m_program;
    const Edition& m_edition;
    std::uint64_t m_seed;
    int m_events;
    int m_done = 0;
    int m_level = 0;
    int m_serving = 0;
    int m_sessions = 0;
    long long m_ticks = 0;
    int m_savedFiles = 0;
    MonkeyRandom m_random;
    SeededRandom m_gameRandom;
    SilentMidiOutput m_output;
    MIDISynth m_midi;
    Monkey m_monkey;
    QString m_folder;
    std::optional<RandomDialogs> m_dialogs;
    std::unique_ptr<Session> m_session;
    std::vector<std::string> m_faults;
};

struct Options {
    std::string program = "all";
    std::uint64_t seed = 1;
    int events = 1000;
    int seconds = 0;
    bool found = false;
    bool verbose = false;
};

bool runOnce(const Program& program, std::uint64_t seed, int events, bool verbose)
{
    Run run(program, seed, events, verbose);
    const std::vector<std::string> faults = run.play();
    std::cout << "monkey: " << program.name << " seed " << seed << ": " << run.summary() << std::endl;
    if (faults.empty())
        return true;
    std::cerr << "monkey: FAILED " << program.name << " seed " << seed << " events " << events << '\n';
    for (const std::string& fault : faults)
        std::cerr << "  " << fault << '\n';
    std::cerr << "  the last events:\n";
    for (const QString& event : run.recentEvents())
        std::cerr << "    " << event.toStdString() << '\n';
    std::cerr << "  replay: monkey_test --program " << program.name << " --seed " << seed << " --events " << events
              << " --verbose\n";
    return false;
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

Options parse(int argc, char** argv)
{
    Options options;
    if (const char* seed = environment("ZOVUZ_MONKEY_SEED"))
        options.seed = std::stoull(seed);
    if (const char* events = environment("ZOVUZ_MONKEY_EVENTS"))
        options.events = std::stoi(events);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--program" && valued)
            options.program = argv[++i];
        else if (arg == "--seed" && valued)
            options.seed = std::stoull(argv[++i]);
        else if (arg == "--events" && valued)
            options.events = std::stoi(argv[++i]);
        else if (arg == "--seconds" && valued)
            options.seconds = std::stoi(argv[++i]);
        else if (arg == "--found")
            options.found = true;
        else if (arg == "--verbose")
            options.verbose = true;
        else {
            std::cerr << "monkey_test: unknown argument " << arg << '\n';
            std::exit(2);
        }
    }
    return options;
}

struct Tally {
    Tally() { clock.start(); }
    void add(bool runPassed, int runEvents)
    {
        passed = passed && runPassed;
        events += runEvents;
        ++runs;
    }
    bool passed = true;
    long long events = 0;
    int runs = 0;
    QElapsedTimer clock;
};

// Seed after seed, each program's run in a process of its own (so that a crash ends one run only, and each run
// is replayed alone as it ran), until the time is up.
void runForAWhile(const Options& options, const std::vector<const Program*>& chosen, Tally& tally)
{
    for (std::uint64_t seed = options.seed; tally.clock.elapsed() < options.seconds * 1000LL; ++seed)
        for (const Program* program : chosen) {
            const std::string seedText = std::to_string(seed);
            const std::string eventsText = std::to_string(options.events);
            std::vector<const char*> arguments = {"monkey_test", "--program", program->name, "--seed",
                                                  seedText.c_str(), "--events", eventsText.c_str(), nullptr};
            pid_t child = 0;
            int status = 0;
            const bool ran = ::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr,
                                           const_cast<char* const*>(arguments.data()), environ) == 0 &&
                             ::waitpid(child, &status, 0) == child;
            const bool runPassed = ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!runPassed)
                std::cerr << "monkey: FAILED " << program->name << " seed " << seed << " events " << options.events
                          << (ran && WIFSIGNALED(status) ? ", killed by signal " + std::to_string(WTERMSIG(status))
                                                         : std::string())
                          << std::endl;
            tally.add(runPassed, options.events);
        }
}

// The run's own home: the user's folders, and the temporary folder, all inside one folder made for the run.
fs::path freshHome()
{
    std::string pattern = (fs::temp_directory_path() / "zovuz-monkey-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "monkey_test: cannot make a temporary folder\n";
        std::exit(2);
    }
    const fs::path home = pattern;
    for (const char* sub : {"config", "data", "cache", "state", "tmp", "runtime"})
        fs::create_directories(home / sub);
    fs::permissions(home / "runtime", fs::perms::owner_all);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    ::setenv("TMPDIR", (home / "tmp").c_str(), 1);
    return home;
}

// The folders the programs must leave alone: the user's real ones, the shipped data, and the test's own folders.
std::vector<fs::path> watchedFolders(const char* argv0)
{
    std::vector<fs::path> folders = {fs::path(ZOVUZ_DATA_DIR), fs::current_path(),
                                     fs::absolute(argv0).parent_path()};
    if (const char* home = environment("HOME"))
        for (const char* sub : {".local/share/zovuz", ".config/zovuz", ".local/share/Zovuz", ".config/Zovuz"})
            folders.push_back(fs::path(home) / sub);
    if (const char* data = environment("XDG_DATA_HOME"))
        folders.push_back(fs::path(data) / "zovuz");
    if (const char* config = environment("XDG_CONFIG_HOME"))
        folders.push_back(fs::path(config) / "zovuz");
    return folders;
}

// The offscreen platform says what it cannot do (grab the keyboard, raise a window) at every pop-up; the rest is
// shown as Qt shows it.
QtMessageHandler qtMessages = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        qtMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    std::vector<const Program*> chosen;
    for (const Program& program : programs)
        if (options.program == "all" || options.program == program.name)
            chosen.push_back(&program);
    if (chosen.empty()) {
        std::cerr << "monkey_test: no program " << options.program << '\n';
        return 2;
    }
    const std::vector<fs::path> watched = watchedFolders(argv[0]);
    std::vector<Snapshot> untouched;
    for (const fs::path& folder : watched)
        untouched.push_back(snapshot(folder, false));
    const fs::path home = freshHome();

    Tally tally;
    if (options.seconds > 0) {
        runForAWhile(options, chosen, tally);
    } else {
        if (!environment("QT_QPA_PLATFORM"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qtMessages = qInstallMessageHandler(quietPlatform);
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Zovuz"));
        for (const Program* program : chosen) {
            if (!options.found) {
                tally.add(runOnce(*program, options.seed, options.events, options.verbose), options.events);
                continue;
            }
            for (const FoundFault& found : foundFaults)
                if (found.program == std::string(program->name))
                    tally.add(runOnce(*program, found.seed, found.events, options.verbose), found.events);
        }
    }

    for (std::size_t i = 0; i < watched.size(); ++i)
        for (const std::string& path : changes(untouched[i], snapshot(watched[i], false))) {
            std::cerr << "monkey: FAILED a file outside the run's folder changed: " << path << std::endl;
            tally.passed = false;
        }
    std::error_code ignored;
    fs::remove_all(home, ignored);
    std::cout << "monkey: " << tally.runs << " runs, " << tally.events << " events in "
              << tally.clock.elapsed() / 1000.0 << " s, " << (tally.passed ? "passed" : "FAILED") << std::endl;
    return tally.passed ? 0 : 1;
}
