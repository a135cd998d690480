#pragma once

#include <string>
#include <vector>

#include "rules/game_view.h"

namespace zovuz::test {

// A GameView that writes down every call as one line of text, e.g. "paint 3 4 2", "message Cíl otevřen. 255
// 255 255" (texts in UTF-8), "noteOn 61 127".
class RecordingView : public GameView {
public:
    std::vector<std::string> calls;

    void clear() { calls.clear(); }
    // The calls that begin with `prefix`.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    int count(const std::string& call) const;

    void paintCell(int x, int y, int objectCode) override;
    void paintMagicWallOverlay(int x, int y, int frame) override;
    void setSpriteFrame(int slot, int frame) override;
    void setDogPicture(DogPicture picture, int dogNumber) override;
    void loadTileSet(int tileSet) override;
    void showCaveInfo(const std::string& name, const std::string& description) override;
    void setCaveSize(int width, int height) override;
    void moveCavePicture(int left, int top) override;
    void showMessage(const std::string& text, Colour colour) override;
    void showCounter(Counter counter, int value) override;
    void noteOn(int note, int velocity) override;
    void noteOff(int note) override;
    void silenceNotes() override;
    void hideDogPanel() override;
    void showDogPanel(int dogCount) override;
    void paintDogPanel(int position, PanelPicture picture, int dogNumber) override;
    void flashFrame() override;
    void shiftWindow(int dy) override;
    void setRestartPulse(int level, bool replay) override;
    void toggleRecordMark() override;
    void showPauseBox() override;
    void showWakeUpBox() override;
    std::string askComment(const std::string& defaultText) override;
    void showCommentTooLong(int excess) override;
    void winGame() override;

    // Answers of the comment box, in order (code page 1250); empty when they run out.
    std::vector<std::string> commentAnswers;
};

std::string messageCall(const std::string& utf8Text, Colour colour);

} // namespace zovuz::test
