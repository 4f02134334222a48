/*
 * Runs an export's copy jobs through CopyEngine::run inside the work function given to setWork,
 * passing the dialog's cancel flag, and reflects the engine's callbacks in three centred text
 * lines, a 0 to 100 gauge and a Cancel button. File starts and percentages reach the widgets
 * through post as lambdas that capture their arguments by value. The overwrite question goes
 * through ask to the caller's Ask function. The engine's result is stored in m_outcome, which
 * outcome() returns.
 */
#include "ui/TfrmProgress.h"

#include "core/Texts.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TfrmProgress::TfrmProgress(std::vector<CopyJob> jobs, Ask ask, QWidget *parent)
    : WorkDialog(parent)
    , m_jobs(std::move(jobs))
    , m_ask(std::move(ask))
{
    setWindowTitle(u"Export"_s);
    auto *column = new QVBoxLayout(this);
    // The three lines are filled in order: the target's folder, its file name, then the count with
    // the status text. fileStarted and finished write them by these positions.
    for (QLabel *&line : m_lines) {
        line = new QLabel(this);
        line->setAlignment(Qt::AlignCenter);
        line->setMinimumWidth(360);
        column->addWidget(line);
    }
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 100);
    column->addWidget(m_gauge);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    connect(cancel, &QPushButton::clicked, this, &TfrmProgress::reject);
    column->addWidget(cancel, 0, Qt::AlignCenter);

    // Cancel, Escape or closing: "Abort processing?."; Yes stops the copying
    // within one block.
    setCancelQuestion([this] {
        return QMessageBox::question(this, QString::fromUtf16(Texts::CaptionConfirm),
                   QString::fromUtf16(Texts::AbortQuestion), QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    });
    setWork([this](const std::atomic_bool &cancel) {
        CopyEngine::Callbacks callbacks;
        // Every event goes to the window's thread; only the question waits
        // for its answer.
        callbacks.fileStarted = [this](int number, int total, const QString &target) {
            post([=, this] { fileStarted(number, total, target); });
        };
        callbacks.progress
            = [this](int percent) { post([=, this] { m_gauge->setValue(percent); }); };
        callbacks.ask = [this](const QString &target) {
            // If the lambda passed to ask never runs m_ask, the engine receives Cancel.
            Overwrite answer = Overwrite::Cancel;
            this->ask([&] { answer = m_ask(target); });
            return answer;
        };
        m_outcome = CopyEngine::run(m_jobs, callbacks, &cancel);
    });
}

void TfrmProgress::fileStarted(int number, int total, const QString &target)
{
    // For target /out/show/clip.mp3 as file 3 of 7, the lines read /out/show, clip.mp3 and "3 / 7"
    // followed by the copying text, and the gauge starts again at 0.
    const QFileInfo info(target);
    m_lines[0]->setText(info.absolutePath());
    m_lines[1]->setText(info.fileName());
    m_lines[2]->setText(QString::number(number) + u" / "_s + QString::number(total)
        + QString::fromUtf16(Texts::CopyingFile));
    m_gauge->setValue(0);
}

void TfrmProgress::finished()
{
    // Only the status line changes, so the folder and name of the last file stay shown.
    m_lines[2]->setText(QString::fromUtf16(Texts::CopyingCompleted));
}
