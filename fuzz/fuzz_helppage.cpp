// Any help page shown as the viewer shows it: rewritten within the limits,
// read by Qt's rich-text engine with the viewer's resource rules and laid
// out. The page may name any file; the folder beside the help holds a
// picture outside it, a link leading there and a pipe. Properties: nothing
// outside the help folder is shown, the pipe is never opened, tables lie
// no deeper than the limit and cost no more layout than the limit, the
// rewritten page rewrites to itself, and a page within the limits keeps
// its text.

#include "fuzzcheck.h"
#include "common/helpmarkup.h"
#include "common/helppagedocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The picture outside the help folder is 3 x 3: a page never shows one.
constexpr int OutsideSide = 3;

bool writePicture(const QString &path, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image.save(path, "PNG");
}

// help/ with a picture, a link leading out, a pipe and a folder; outside/
// beside it with a picture. A thread stands ready to write to the pipe and
// notes when anything opens it to read.
struct Fixture
{
    QTemporaryDir dir;
    QString help;
    std::atomic<bool> pipeOpened {false};
    std::thread pipeWatch;

    Fixture()
    {
        QDir root(dir.path());
        require(root.mkpath(QStringLiteral("help/dir.png")) && root.mkpath(QStringLiteral("outside")), "folders");
        help = QDir(root.filePath(QStringLiteral("help"))).canonicalPath();
        require(writePicture(root.filePath(QStringLiteral("help/in.png")), 2), "picture in the folder");
        require(writePicture(root.filePath(QStringLiteral("outside/out.png")), OutsideSide), "picture outside");
        require(QFile::link(root.filePath(QStringLiteral("outside/out.png")), root.filePath(QStringLiteral("help/link.png"))),
                "link leading out");
        const QByteArray pipe = QFile::encodeName(root.filePath(QStringLiteral("help/pipe.png")));
        require(::mkfifo(pipe.constData(), 0600) == 0, "pipe");
        pipeWatch = std::thread([this, pipe] {
            for (;;) {
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    pipeOpened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        pipeWatch.detach();
    }
};

// Records every picture the engine was given.
class WatchedDocument : public HelpPageDocument
{
public:
    bool showedOutside = false;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = HelpPageDocument::loadResource(type, name);
        if (resource.userType() == QMetaType::QImage && resource.value<QImage>().width() == OutsideSide)
            showedOutside = true;
        return resource;
    }
};

int tableDepth(const QTextFrame *frame)
{
    int deepest = 0;
    for (const QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, int(qobject_cast<const QTextTable *>(child) != nullptr) + tableDepth(child));
    return deepest;
}

qint64 layoutCost(const QTextDocument &document)
{
    qint64 cost = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        int tables = 0;
        for (QTextFrame *frame = QTextCursor(block).currentFrame(); frame; frame = frame->parentFrame())
            tables += qobject_cast<QTextTable *>(frame) ? 1 : 0;
        cost += qint64(block.length()) << std::min(tables, 40);
    }
    return cost;
}

// The engine hides text after an element it does not show (a style, a
// link, a head) in ways that hang on how it reuses empty nodes; text is
// compared only on pages without them.
bool hasHiddenElements(const QString &page)
{
    static const QRegularExpression hidden(QStringLiteral("<\\s*[\"']?(head|link|meta|script|style|title)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return page.contains(hidden);
}

// The words the engine shows of a page. The engine spaces the text next to
// a table it had to open for a stray row differently from one written out,
// so spaces are left out of the comparison.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

// Laying out a page makes fontconfig fill caches that LeakSanitizer takes
// for leaks; the tests under the sanitizers look for this code's leaks.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_helppage";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Fixture fixture;
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const BoundedHtml bounded = HelpMarkup::bounded(page);

    WatchedDocument document;
    document.setResourceFolder(fixture.help);
    document.setHtml(bounded.html);
    document.setTextWidth(600);
    document.documentLayout()->documentSize();
    require(!document.showedOutside, "nothing outside the help folder is shown");
    require(!fixture.pipeOpened, "the pipe is never opened");
    require(tableDepth(document.rootFrame()) <= HelpMarkup::MaxNesting, "tables lie no deeper than the limit");
    require(layoutCost(document) <= HelpMarkup::MaxLayoutCost + 4096, "the layout costs no more than the limit");

    const BoundedHtml again = HelpMarkup::bounded(bounded.html);
    if (!bounded.flattened && !bounded.shortened) {
        require(again.html == bounded.html && !again.flattened, "a rewritten page rewrites to itself");
        // The engine reads deep originals slowly; small ones are compared.
        if (size < 2048 && !hasHiddenElements(page))
            require(plainText(page) == plainText(bounded.html), "a page within the limits keeps its text");
    }
    return 0;
}
