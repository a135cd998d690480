/*
 * Turns each view call into one text line appended to calls, so tests compare what the engine
 * asked the view to do as plain strings. Parts are joined by single spaces, enums become fixed
 * words and numbers decimal digits; text passes through cp1250ToUtf8 before it is stored, which is
 * why messageCall takes UTF-8 and builds the very string showMessage records. callsStartingWith
 * and count filter or count that log, and askComment answers from a queue of prepared replies.
 */
#include "support/recording_view.h"

#include <algorithm>

#include "cave/cp1250.h"

namespace zovuz::test {

namespace {

// The check is on out, not on the part, so an empty first part adds no space before the second
// while later empty parts still add one.
std::string join(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty())
            out += ' ';
        out += part;
    }
    return out;
}

std::string n(int value) { return std::to_string(value); }

const char* pictureName(DogPicture picture)
{
    switch (picture) {
    case DogPicture::Front: return "front";
    case DogPicture::Left: return "left";
    case DogPicture::Right: return "right";
    case DogPicture::Back: return "back";
    case DogPicture::Idle1: return "idle1";
    case DogPicture::Idle2: return "idle2";
    case DogPicture::Idle3: return "idle3";
    case DogPicture::Numbered: return "numbered";
    }
    // Reached only for a value none of the cases names, such as one cast from an integer outside
    // the enumerators; the other two name functions end the same way.
    return "?";
}

const char* panelName(PanelPicture picture)
{
    switch (picture) {
    case PanelPicture::ActiveDog: return "active";
    case PanelPicture::Numbered: return "numbered";
    case PanelPicture::Dead: return "dead";
    }
    return "?";
}

const char* counterName(Counter counter)
{
    switch (counter) {
    case Counter::Time: return "time";
    case Counter::DiamondsCollected: return "collected";
    case Counter::DiamondsNeeded: return "needed";
    case Counter::DiamondValue: return "value";
    case Counter::Points: return "points";
    }
    return "?";
}

} // namespace

std::string messageCall(const std::string& utf8Text, Colour colour)
{
    // The colour follows the text as three decimal channels, r then g then b, so a test can build
    // the expected line from the same Colours value.
    return "message " + utf8Text + " " + n(colour.r) + " " + n(colour.g) + " " + n(colour.b);
}

// Keeps the order of the log and any duplicates; an empty prefix returns every call.
std::vector<std::string> RecordingView::callsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&](const std::string& call) { return call.starts_with(prefix); });
    return found;
}

int RecordingView::count(const std::string& call) const
{
    // Counts whole-line matches only, unlike the prefix match of callsStartingWith.
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Drawing calls record their arguments in order, so paintCell(3, 4, 2) logs "paint 3 4 2".
void RecordingView::paintCell(int x, int y, int code) { calls.push_back(join({"paint", n(x), n(y), n(code)})); }
void RecordingView::paintMagicWallOverlay(int x, int y, int frame)
{
    calls.push_back(join({"overlay", n(x), n(y), n(frame)}));
}
void RecordingView::setSpriteFrame(int slot, int frame) { calls.push_back(join({"slot", n(slot), n(frame)})); }
void RecordingView::setDogPicture(DogPicture picture, int dogNumber)
{
    // Only the numbered picture carries the dog number, giving "dog numbered 5" but plain "dog
    // front".
    calls.push_back(picture == DogPicture::Numbered ? join({"dog", pictureName(picture), n(dogNumber)})
                                                    : join({"dog", pictureName(picture)}));
}
void RecordingView::loadTileSet(int tileSet) { calls.push_back(join({"tileset", n(tileSet)})); }
void RecordingView::showCaveInfo(const std::string& name, const std::string& description)
{
    // Name and description are split by " | ", and both are converted to UTF-8.
    calls.push_back("info " + cp1250ToUtf8(name) + " | " + cp1250ToUtf8(description));
}
void RecordingView::setCaveSize(int width, int height) { calls.push_back(join({"size", n(width), n(height)})); }
void RecordingView::moveCavePicture(int left, int top) { calls.push_back(join({"view", n(left), n(top)})); }
void RecordingView::showMessage(const std::string& text, Colour colour)
{
    calls.push_back(messageCall(cp1250ToUtf8(text), colour));
}
void RecordingView::showCounter(Counter counter, int value)
{
    calls.push_back(join({"counter", counterName(counter), n(value)}));
}
void RecordingView::noteOn(int note, int velocity) { calls.push_back(join({"noteOn", n(note), n(velocity)})); }
void RecordingView::noteOff(int note) { calls.push_back(join({"noteOff", n(note)})); }
void RecordingView::silenceNotes() { calls.push_back("silence"); }
void RecordingView::hideDogPanel() { calls.push_back("panel hide"); }
// "panel show" is joined as one part, so the line reads "panel show 5", and a search for "panel"
// picks up the hide and show lines with the positions.
void RecordingView::showDogPanel(int dogCount) { calls.push_back(join({"panel show", n(dogCount)})); }
void RecordingView::paintDogPanel(int position, PanelPicture picture, int dogNumber)
{
    calls.push_back(join({"panel", n(position), panelName(picture), n(dogNumber)}));
}
void RecordingView::flashFrame() { calls.push_back("flash"); }
void RecordingView::shiftWindow(int dy) { calls.push_back(join({"shift", n(dy)})); }
void RecordingView::setRestartPulse(int level, bool replay)
{
    // The replay flag is logged as a colour word, blue for a replay and red otherwise.
    calls.push_back(join({"pulse", n(level), replay ? "blue" : "red"}));
}
void RecordingView::toggleRecordMark() { calls.push_back("recordmark"); }
void RecordingView::showPauseBox() { calls.push_back("pause"); }
void RecordingView::showWakeUpBox() { calls.push_back("wakeup"); }
std::string RecordingView::askComment(const std::string& defaultText)
{
    // The prompt is logged even when no answer is queued; then the empty string is returned,
    // otherwise queued answers come back first in, first out.
    calls.push_back("comment? " + cp1250ToUtf8(defaultText));
    if (commentAnswers.empty())
        return {};
    std::string answer = commentAnswers.front();
    commentAnswers.erase(commentAnswers.begin());
    return answer;
}
void RecordingView::showCommentTooLong(int excess) { calls.push_back(join({"too long", n(excess)})); }
void RecordingView::winGame() { calls.push_back("win"); }

} // namespace zovuz::test
