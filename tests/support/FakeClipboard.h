#pragma once
// A clipboard for one test, installed for its lifetime. It takes what is
// copied, or refuses as a clipboard held open by another program does: it
// keeps the text that program put there.

#include "platform/Platform.h"

#include <QImage>
#include <QString>

namespace testing {

class FakeClipboard : public platform::Clipboard {
public:
    explicit FakeClipboard(bool refuses) : refuses_(refuses) { platform::SetClipboard(this); }
    ~FakeClipboard() override { platform::SetClipboard(nullptr); }

    void SetText(const QString& text) override
    {
        ++writes;
        if (refuses_)
            return;
        text_ = text;
        image_ = QImage();
    }
    QString Text() const override { return text_; }
    void SetImage(const QImage& image) override
    {
        ++writes;
        if (refuses_)
            return;
        image_ = image;
        text_.clear();
    }
    QImage Image() const override { return image_; }

    // Every copy tried, taken or refused.
    int writes = 0;
    static QString OtherProgramsText() { return QStringLiteral("iets van een ander programma"); }

private:
    bool refuses_;
    QString text_ = OtherProgramsText();
    QImage image_;
};

}  // namespace testing
