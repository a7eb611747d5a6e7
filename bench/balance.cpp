// The balance report: human-like scripted players duel every stage's opponents
// at every level in virtual time, and a campaign is run many times over from
// the duels' results. Writes a Markdown report and a plot; changes no rule.
//
//   bench_balance OUT_DIR [SEED] [JOBS]
//   bench_balance --stage LEVEL STAGE [DUELS] [SEED]   (one stage's table, for checks)
//   bench_balance --cell LEVEL STAGE RATE SEED         (one cell's duels, for the report)
//
// A cell is one stage at one level and one mash rate. Its duels are played
// in rounds of one duel against each of the stage's opponents until the 95 %
// Wilson interval of its win rate is at most 10 points wide (+-5), so a rate
// near one half gets its ~385 duels and a rate near 100 % far fewer. Each cell
// is played by a process of its own, JOBS (the cores) at a time; a cell's
// duels are its seed's alone, so the report does not depend on the order the
// cells finish in.
#include "app/forms.h"
#include "app/shared_procedures.h"
#include "app/state.h"
#include "bench_game.h"
#include "campaign/stages.h"
#include "duel/vantra_form.h"
#include "kit/duel_hands.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/timer.h"
#include "platform/virtual_time.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// A player that keeps to human pace: it looks at the table for a reaction
// time before each move, presses the keys of a move some time apart, and
// hammers a contest at a steady rate. Its own generator keeps its pace apart
// from the game's draws.
class HumanPlayer : public QObject {
public:
    HumanPlayer(VantraForm& form, int hitsPerSecond, uint64_t seed)
        : form_(&form), hitMs_(1000 / hitsPerSecond), rng_(seed), timer_(this, 300, [this] { Tick(); }) {
        timer_.setEnabled(true);
    }
    int contests = 0, contestsWon = 0;

private:
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void Tick() {
        if (!form_ || form_->unloaded()) {
            timer_.setEnabled(false);
            return;
        }
        VantraForm& f = *form_;
        const bool contest = f.Picture5->isVisible();
        if (contest) {
            if (!inContest_) ++contests;
            inContest_ = true;
            myHits_ = f.match().MyHits;
            foeHits_ = f.match().FoeHits;
            pending_.clear();
            if (f.Label9->text() == QStringLiteral("Go!!")) duel_hands::ReleaseKey(PlayKeys[0]);
            timer_.setInterval(hitMs_);
            return;
        }
        if (inContest_) {
            inContest_ = false;
            if (myHits_ > foeHits_) ++contestsWon;
        }
        const bool playing = f.Picture1->isVisible() && f.Image2->isHidden();
        if (!playing) {
            pending_.clear();
            timer_.setInterval(100);
            return;
        }
        if (!pending_.empty()) {
            duel_hands::ReleaseKey(pending_.front());
            pending_.pop_front();
            timer_.setInterval(pending_.empty() ? Between(250, 450) : Between(80, 280));
            return;
        }
        Plan(f);
        timer_.setInterval(pending_.empty() ? Between(250, 450) : Between(80, 280));
        if (!pending_.empty()) {
            duel_hands::ReleaseKey(pending_.front());
            pending_.pop_front();
        }
    }

    // The same choice of move as the tests' scripted player: merge, lay, draw.
    void Plan(VantraForm& f) {
        auto key = [](int k) { return PlayKeys[static_cast<size_t>(k + 1)]; };
        auto pileKey = [](int p) { return PlayKeys[static_cast<size_t>(p - kLeftPile)]; };
        if (f.player().Selected != 0) {
            pending_ = {key(f.player().Selected)};
            return;
        }
        for (int a = 1; a <= 4; ++a)
            for (int b = 1; b <= 4; ++b)
                if (a != b && SameRank(f.match().shown(a), f.match().shown(b))) {
                    pending_ = {key(a), key(b)};
                    return;
                }
        for (int k = 1; k <= 4; ++k)
            for (int p : {kLeftPile, kRightPile})
                if (CanMove(f.match().shown(p), f.match().shown(k))) {
                    pending_ = {key(k), pileKey(p)};
                    return;
                }
        for (int k = 1; k <= 4; ++k)
            if (f.match().shown(k) == 0 && f.match().MyCount >= 2) {
                pending_ = {key(k)};
                return;
            }
    }

    QPointer<VantraForm> form_;
    int hitMs_;
    std::mt19937_64 rng_;
    host::Timer timer_;
    std::deque<int16_t> pending_;
    bool inContest_ = false;
    int myHits_ = 0, foeHits_ = 0;
};

struct Duel {
    bool won = false;
    int32_t score = 0;
    double seconds = 0;
    int contests = 0, contestsWon = 0;
};

constexpr int kRates[] = {6, 10, 15};

struct Opponent {
    int stage, position, face;
};

std::vector<Opponent> Opponents(int stage) {
    std::vector<Opponent> out;
    if (const auto g = campaign::FirstCastleGroup(stage))
        for (int i = 0; i < g->count; ++i) out.push_back({stage, i, g->firstFace + i});
    else if (const auto n = campaign::NewCastleOpponent(stage))
        out.push_back({stage, 0, n->face});
    return out;
}

std::vector<int> DuelStages() {
    std::vector<int> out;
    for (int s = campaign::kFirstStage; s <= campaign::kLastStage; ++s)
        if (!Opponents(s).empty()) out.push_back(s);
    return out;
}

Duel PlayOne(int level, const Opponent& o, int rate, uint64_t seed) {
    host::VirtualScheduler time;
    host::installRandomSource(std::make_unique<host::SeededRandom>(seed));
    // Fought at its stage, handed back to nobody: the duel ends with its window.
    DuelOpenedBy = DuelOpener{0, static_cast<int16_t>(o.stage), {}};
    const campaign::Strength s =
        campaign::HandOverStrength(static_cast<int16_t>(level), static_cast<int16_t>(o.stage), o.position);
    StartDuel(QStringLiteral("相手"), static_cast<int16_t>(o.face), s.x, s.y, s.z, campaign::DuelMusicFor(o.stage));
    // Nobody looks at the table: it is never painted, which halves the cost of
    // a duel and changes nothing the player or the rules see.
    Forms::Find<VantraForm>()->setUpdatesEnabled(false);
    HumanPlayer player(*Forms::Find<VantraForm>(), rate, seed * 7919 + 1);
    time.waitUntil([] { return !Forms::IsLoaded<VantraForm>(); });
    time.advance(0);
    Duel d;
    d.won = LastDuelOutcome().won;
    d.score = LastDuelOutcome().score;
    d.seconds = static_cast<double>(time.elapsed()) / 1000.0;
    d.contests = player.contests;
    d.contestsWon = player.contestsWon;
    return d;
}

// Results by level, stage, position and mash rate.
using Key = std::tuple<int, int, int, int>;
using Results = std::map<Key, std::vector<Duel>>;

uint64_t DuelSeed(uint64_t seed, int level, const Opponent& o, int rate, int i) {
    return seed ^ (static_cast<uint64_t>(level) << 40) ^ (static_cast<uint64_t>(o.stage) << 32) ^
           (static_cast<uint64_t>(o.position) << 24) ^ (static_cast<uint64_t>(rate) << 16) ^ static_cast<uint64_t>(i);
}

void PlayStage(int level, int stage, int duels, uint64_t seed, Results& into) {
    for (const Opponent& o : Opponents(stage))
        for (int rate : kRates)
            for (int i = 0; i < duels; ++i)
                into[{level, stage, o.position, rate}].push_back(
                    PlayOne(level, o, rate, DuelSeed(seed, level, o, rate, i)));
}

// The 95 % Wilson score interval of `wins` out of `n`, as fractions.
struct Interval {
    double low = 0, high = 1;
};
Interval Wilson(int wins, int n) {
    if (n <= 0) return {};
    constexpr double z = 1.959963984540054;
    const double p = static_cast<double>(wins) / n, z2n = z * z / n;
    const double centre = (p + z2n / 2) / (1 + z2n);
    const double half = z / (1 + z2n) * std::sqrt(p * (1 - p) / n + z2n / (4.0 * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// At least this many duels in a cell before its interval may end it, so a
// lucky first streak does not; at most this many, so nothing runs away.
constexpr int kMinCellDuels = 40, kMaxCellDuels = 2000;
constexpr double kMaxHalfWidth = 0.05;

// Plays one cell's rounds until its interval is narrow enough.
void PlayCell(int level, int stage, int rate, uint64_t seed, Results& into) {
    const std::vector<Opponent> foes = Opponents(stage);
    int duels = 0, wins = 0;
    for (int i = 0; duels < kMaxCellDuels; ++i) {
        for (const Opponent& o : foes) {
            const Duel d = PlayOne(level, o, rate, DuelSeed(seed, level, o, rate, i));
            into[{level, stage, o.position, rate}].push_back(d);
            ++duels;
            wins += d.won;
        }
        const Interval w = Wilson(wins, duels);
        if (duels >= kMinCellDuels && (w.high - w.low) / 2 <= kMaxHalfWidth) break;
    }
}

void PrintDuels(const Results& r) {
    for (const auto& [k, ds] : r)
        for (const Duel& d : ds)
            std::printf("%d %d %d %d: %s %d %.3f %d %d\n", std::get<0>(k), std::get<1>(k), std::get<2>(k),
                        std::get<3>(k), d.won ? "won" : "lost", d.score, d.seconds, d.contests, d.contestsWon);
}

// Reads what PrintDuels wrote back; false at a line it does not know.
bool ReadDuels(const QByteArray& text, Results& into) {
    for (const QByteArray& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        int level = 0, stage = 0, position = 0, rate = 0, score = 0, contests = 0, contestsWon = 0;
        double seconds = 0;
        char outcome[8] = {};
        if (std::sscanf(line.constData(), "%d %d %d %d: %7s %d %lf %d %d", &level, &stage, &position, &rate, outcome,
                        &score, &seconds, &contests, &contestsWon) != 9)
            return false;
        into[{level, stage, position, rate}].push_back(
            {std::strcmp(outcome, "won") == 0, score, seconds, contests, contestsWon});
    }
    return true;
}

struct Cell {
    int level, stage, rate;
};

// Plays every cell, each in a process of its own, `jobs` at a time. The
// largest stages go first, so no long cell is left to run alone at the end.
bool PlayCells(std::vector<Cell> cells, uint64_t seed, int jobs, Results& into) {
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return Opponents(a.stage).size() * a.level > Opponents(b.stage).size() * b.level;
    });
    const QString self = QCoreApplication::applicationFilePath();
    size_t next = 0, done = 0;
    bool ok = true;
    QEventLoop loop;
    std::function<void()> startNext = [&] {
        if (next >= cells.size()) return;
        const Cell c = cells[next++];
        auto* p = new QProcess(&loop);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        auto* out = new QByteArray;
        QObject::connect(p, &QProcess::readyReadStandardOutput, p,
                         [p, out] { out->append(p->readAllStandardOutput()); });
        QObject::connect(p, &QProcess::finished, p, [&, p, out, c](int code, QProcess::ExitStatus status) {
            out->append(p->readAllStandardOutput());
            if (status != QProcess::NormalExit || code != 0 || !ReadDuels(*out, into)) {
                std::fprintf(stderr, "cell level %d stage %d rate %d failed\n", c.level, c.stage, c.rate);
                ok = false;
            }
            delete out;
            p->deleteLater();
            std::fprintf(stderr, "# %zu/%zu cells (level %d stage %d at %d/s)\n", ++done, cells.size(), c.level,
                         c.stage, c.rate);
            if (done == cells.size()) loop.quit();
            startNext();
        });
        p->start(self, {QStringLiteral("--cell"), QString::number(c.level), QString::number(c.stage),
                        QString::number(c.rate), QString::number(seed)});
    };
    if (cells.empty()) return true;
    for (int i = 0; i < jobs; ++i) startNext();
    loop.exec();
    return ok;
}

// A whole run, drawn from the duels played: the roulette's choice of
// opponent, a lost duel costing that opponent, the clear points of the first
// castle, and the new castle's stages, where a loss ends the run.
bool RunCampaign(int level, int rate, const Results& r, std::mt19937_64& rng) {
    int16_t stage = campaign::kFirstStage;
    int32_t points = 0;
    while (stage < campaign::kEndingStage) {
        const std::vector<Opponent> foes = Opponents(stage);
        if (foes.empty()) {
            ++stage;  // the passage to the new castle
            continue;
        }
        auto draw = [&](const Opponent& o) {
            const std::vector<Duel>& ds = r.at({level, stage, o.position, rate});
            return ds[std::uniform_int_distribution<size_t>(0, ds.size() - 1)(rng)];
        };
        if (stage >= campaign::kNewCastleFirst) {
            if (!draw(foes[0]).won) return false;
            ++stage;
            continue;
        }
        std::vector<Opponent> left = foes;
        bool cleared = false;
        while (!left.empty() && !cleared) {
            const size_t pick = std::uniform_int_distribution<size_t>(0, left.size() - 1)(rng);
            const Duel d = draw(left[pick]);
            left.erase(left.begin() + static_cast<long>(pick));
            if (!d.won) continue;
            points += d.score;
            if (campaign::GetClearPoint(static_cast<int16_t>(level), stage) <= points) cleared = true;
        }
        if (!cleared) return false;
        stage = campaign::NextStage(static_cast<int16_t>(level), stage, points);
    }
    return true;
}

struct Summary {
    int duels = 0, wins = 0, contests = 0, contestsWon = 0;
    double seconds = 0;
    Interval won() const { return Wilson(wins, duels); }
};

Summary Sum(const Results& r, int level, int stage, int rate) {
    Summary s;
    for (const auto& [k, ds] : r) {
        if (std::get<0>(k) != level || std::get<1>(k) != stage || (rate && std::get<3>(k) != rate)) continue;
        for (const Duel& d : ds) {
            ++s.duels;
            s.wins += d.won;
            s.contests += d.contests;
            s.contestsWon += d.contestsWon;
            s.seconds += d.seconds;
        }
    }
    return s;
}

QString Pct(int part, int whole) {
    return whole ? QString::number(100.0 * part / whole, 'f', 0) + QStringLiteral(" %") : QStringLiteral("–");
}

// A win rate with its interval: "91 % (87–94)".
QString PctWithin(int part, int whole, int decimals = 0) {
    if (!whole) return QStringLiteral("–");
    const Interval w = Wilson(part, whole);
    return QStringLiteral("%1 % (%2–%3)")
        .arg(100.0 * part / whole, 0, 'f', decimals)
        .arg(100.0 * w.low, 0, 'f', decimals)
        .arg(100.0 * w.high, 0, 'f', decimals);
}

void Plot(const Results& r, const std::vector<int>& stages, const QString& path) {
    const int w = 900, h = 420, left = 60, right = 20, top = 40, bottom = 50;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 8, w, 24), Qt::AlignCenter, QStringLiteral("Win rate by stage (all mash rates)"));
    const int pw = w - left - right, ph = h - top - bottom;
    p.drawRect(left, top, pw, ph);
    for (int pct = 0; pct <= 100; pct += 25) {
        const int y = top + ph - ph * pct / 100;
        p.setPen(QColor(220, 220, 220));
        p.drawLine(left, y, left + pw, y);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y - 8, left - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(pct) + "%");
    }
    const auto x = [&](size_t i) { return left + static_cast<int>((i + 0.5) * pw / stages.size()); };
    for (size_t i = 0; i < stages.size(); ++i)
        p.drawText(QRect(x(i) - 20, top + ph + 4, 40, 16), Qt::AlignCenter, QString::number(stages[i]));
    p.drawText(QRect(0, h - 22, w, 18), Qt::AlignCenter, QStringLiteral("stage"));
    const QColor colours[] = {QColor(40, 110, 200), QColor(230, 140, 20), QColor(200, 40, 40)};
    for (int level = 1; level <= 3; ++level) {
        p.setPen(QPen(colours[level - 1], 2));
        QPoint last;
        for (size_t i = 0; i < stages.size(); ++i) {
            const Summary s = Sum(r, level, stages[i], 0);
            const auto y = [&](double rate) { return top + ph - static_cast<int>(ph * rate); };
            const QPoint pt(x(i), y(s.duels ? double(s.wins) / s.duels : 0));
            if (i) p.drawLine(last, pt);
            p.drawEllipse(pt, 3, 3);
            // The 95 % interval, a little to the side so the levels' bars do not hide each other.
            const Interval w = s.won();
            const int bx = pt.x() + (level - 2) * 5;
            p.drawLine(bx, y(w.low), bx, y(w.high));
            last = pt;
        }
        // The legend sits low, where no stage is ever that hard.
        p.drawText(QRect(left + 10 + (level - 1) * 140, top + ph - 22, 130, 16), Qt::AlignLeft,
                   QStringLiteral("level ") + QString::number(level));
    }
    p.end();
    img.save(path);
}

// Off screen, every duel window's raise() is refused with a warning: some
// thousand lines a run that say nothing about the balance. So is the note
// about the runtime folder, once from each cell's process.
void QuietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("does not support raise()")) || text.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VANTRAX_AUDIO", "null");
    qInstallMessageHandler(QuietAboutRaise);
    QApplication app(argc, argv);
    // Taken before the game makes its program folder the current one.
    const QStringList args = app.arguments();
    const QString out = args.size() > 1 ? QDir(args[1]).absolutePath() : QString();
    QTemporaryDir config;
    SetUpBenchGame(config);

    if (args.size() >= 4 && args[1] == QStringLiteral("--stage")) {
        const int level = args[2].toInt(), stage = args[3].toInt();
        const int duels = args.size() > 4 ? args[4].toInt() : 2;
        const uint64_t seed = args.size() > 5 ? args[5].toULongLong() : 1;
        Results r;
        PlayStage(level, stage, duels, seed, r);
        PrintDuels(r);
        return 0;
    }
    if (args.size() >= 6 && args[1] == QStringLiteral("--cell")) {
        Results r;
        PlayCell(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toULongLong(), r);
        PrintDuels(r);
        return 0;
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_balance OUT_DIR [SEED] [JOBS]\n");
        return 2;
    }
    const uint64_t seed = args.size() > 2 ? args[2].toULongLong() : 20261210;
    const int jobs = std::max(1, args.size() > 3 ? args[3].toInt() : QThread::idealThreadCount());
    const std::vector<int> stages = DuelStages();
    std::vector<Cell> cells;
    for (int level = 1; level <= 3; ++level)
        for (int stage : stages)
            for (int rate : kRates) cells.push_back({level, stage, rate});
    Results r;
    if (!PlayCells(cells, seed, jobs, r)) return 1;
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    std::fprintf(stderr, "cells' processor time: %.0f s user, %.0f s system\n",
                 static_cast<double>(children.ru_utime.tv_sec) + children.ru_utime.tv_usec / 1e6,
                 static_cast<double>(children.ru_stime.tv_sec) + children.ru_stime.tv_usec / 1e6);

    QString md;
    md += QStringLiteral("# Balance report\n\n");
    int totalDuels = 0;
    for (const auto& [k, ds] : r) totalDuels += static_cast<int>(ds.size());
    md += QStringLiteral(
              "Written by `scripts/balance` (seed %1, %2 duels). Scripted players "
              "on the keyboard look at the table for 250–450 ms before each move, press the keys of a move "
              "80–280 ms apart, and hammer a contest at 6, 10 or 15 hits a second. Every duel runs in virtual "
              "time against the opponent's values as a campaign hands them over. A duel's length runs from "
              "its start to its hand-back, countdown and result included; a contest counts as won when the "
              "player's bar was ahead at the player's last look before the contest closed.\n\n"
              "Each win rate is followed by its 95 % Wilson interval. A stage at one level and one mash rate "
              "is played in rounds of one duel against each of its opponents, at least %3 duels, until that "
              "interval is at most %4 points wide (±%5): a rate near one half takes about 385 duels, a rate "
              "near 100 % under a hundred. The duels column gives the count at 6, 10 and 15 hits a second. "
              "Stopping once the interval is narrow makes the intervals a little less sure than 95 %; a rate "
              "that changes by more than its interval from one report to the next is a change in the game.\n\n")
              .arg(seed)
              .arg(totalDuels)
              .arg(kMinCellDuels)
              .arg(qRound(200 * kMaxHalfWidth))
              .arg(qRound(100 * kMaxHalfWidth));
    md += QStringLiteral("![Win rate by stage](balance.png)\n\n");
    for (int level = 1; level <= 3; ++level) {
        md += QStringLiteral("## Level %1 (%2)\n\n").arg(level).arg(QString::fromUtf8(campaign::LevelName(level)));
        md += QStringLiteral(
            "| stage | won (6/s) | won (10/s) | won (15/s) | won (all) | duels | mean length | contests per duel "
            "| contests won |\n|---|---|---|---|---|---|---|---|---|\n");
        for (int stage : stages) {
            const Summary all = Sum(r, level, stage, 0);
            md += QStringLiteral("| %1 |").arg(stage);
            QStringList counts;
            for (int rate : kRates) {
                const Summary s = Sum(r, level, stage, rate);
                md += QStringLiteral(" %1 |").arg(PctWithin(s.wins, s.duels));
                counts << QString::number(s.duels);
            }
            md += QStringLiteral(" %1 | %2 | %3 s | %4 | %5 |\n")
                      .arg(PctWithin(all.wins, all.duels))
                      .arg(counts.join(QStringLiteral(" · ")))
                      .arg(all.duels ? all.seconds / all.duels : 0, 0, 'f', 0)
                      .arg(all.duels ? double(all.contests) / all.duels : 0, 0, 'f', 1)
                      .arg(Pct(all.contestsWon, all.contests));
        }
        md += QStringLiteral("\n");
    }
    const int runs = 2000;
    md += QStringLiteral(
              "## Whole campaigns\n\nHow often a run from stage 1 reaches the ending, out of %1 runs per level "
              "and player (with the runs' own 95 % interval), each duel of a run drawn from the duels above "
              "against the same opponent: the "
              "roulette picks among the opponents left, a lost duel costs that opponent, a first-castle "
              "stage is cleared by its clear points, a new-castle stage by a win.\n\n"
              "| level | 6 hits/s | 10 hits/s | 15 hits/s |\n|---|---|---|---|\n")
              .arg(runs);
    std::mt19937_64 rng(seed);
    for (int level = 1; level <= 3; ++level) {
        md += QStringLiteral("| %1 |").arg(level);
        for (int rate : kRates) {
            int finished = 0;
            for (int i = 0; i < runs; ++i) finished += RunCampaign(level, rate, r, rng);
            md += QStringLiteral(" %1 |").arg(PctWithin(finished, runs, 1));
        }
        md += QStringLiteral("\n");
    }
    QDir().mkpath(out);
    QFile f(QDir(out).filePath(QStringLiteral("balance.md")));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(md.toUtf8());
    f.close();
    Plot(r, stages, QDir(out).filePath(QStringLiteral("balance.png")));
    return 0;
}
