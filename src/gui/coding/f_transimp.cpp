/*
 * Builds the transcript import form and runs the import. FormShow, an override of FormDialog's,
 * refreshes the workspace configuration. It then fills the recording choice with the project's
 * data files that are not transcripts; with none, Import is disabled. b_okClick resolves the
 * chosen file against ResDir and packs it with the recording and the typed name into a
 * TranscriptImportRequest. It hands that, together with media::readSubtitleCues as the reader, to
 * coding::importTranscript. The dialog closes only when the outcome is Imported.
 */
#include "gui/coding/f_transimp.h"

#include "core/app/application.h"
#include "core/app/strings_transcript.h"
#include "core/coding/transcript_import.h"
#include "core/coding/workspace.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"
#include "media/subtitle_reader.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>

namespace torva::gui {

f_transimp::f_transimp(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("f_transimp");
    setWindowTitle(qs(str::TranscriptTitle));

    l_file = makeLabel(this, "l_file", str::TranscriptFileLabel);
    e_file = makeEdit(this, "e_file");
    b_choose = makeButton(this, "b_choose", str::TranscriptChoose);
    l_recording = makeLabel(this, "l_recording", str::TranscriptRecordingLabel);
    cb_recording = makeNamed<QComboBox>("cb_recording", this);
    l_name = makeLabel(this, "l_name", str::TranscriptNameLabel);
    e_name = makeEdit(this, "e_name", 100);
    b_ok = makeButton(this, "b_ok", str::TranscriptImportButton);
    b_cancel = makeButton(this, "b_cancel", str::Cancel);

    connect(b_choose, &QPushButton::clicked, this, &f_transimp::b_chooseClick);
    connect(b_ok, &QPushButton::clicked, this, &f_transimp::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The proposed name follows the chosen recording.
    connect(cb_recording, &QComboBox::currentTextChanged, this,
            [this](const QString& recording) { e_name->setPlaceholderText(recording); });
    enterPresses(e_name, b_ok);

    auto* grid = new QGridLayout(this);
    grid->addWidget(l_file, 0, 0, 1, 2);
    grid->addWidget(e_file, 1, 0);
    grid->addWidget(b_choose, 1, 1);
    grid->addWidget(l_recording, 2, 0, 1, 2);
    grid->addWidget(cb_recording, 3, 0, 1, 2);
    grid->addWidget(l_name, 4, 0, 1, 2);
    grid->addWidget(e_name, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    resize(560, 240);
}

void f_transimp::FormShow() {
    // The current project as the configuration names it, and its recordings: every listed data
    // file that is no text.
    ctx_.guarded([&] { readWorkspaceConfiguration(ctx_.project()); });
    // The list is read after the configuration, so it belongs to the project the configuration
    // names. A missing or unreadable list just leaves the choice empty.
    const auto list = project::readDataFileList(project::dataFileListPath(ctx_.project()));
    if (list)
        for (const auto& f : *list)
            if (coding::dataFileKind(std::filesystem::path(f)) != coding::DataFileKind::Transcript)
                cb_recording->addItem(fromUtf8(f));
    // With no recording to attach to, the user is told and Import is switched off, while Cancel
    // still works.
    if (cb_recording->count() == 0) {
        ctx_.ui().inform(MessageKind::Message, str::TranscriptNoRecordings);
        b_ok->setEnabled(false);
    }
    e_file->setFocus();
}

void f_transimp::b_chooseClick() {
    // The chooser opens in the project's ResDir. Cancelling returns an empty string, which keeps
    // the field as it was.
    const QString file = QFileDialog::getOpenFileName(
        this, qs(str::TranscriptTitle), fromUtf8(ctx_.project().ResDir), qs(str::TranscriptFilter));
    if (!file.isEmpty())
        e_file->setText(file);
}

void f_transimp::b_okClick() {
    // Trimmed, so a field of only spaces counts as no file chosen.
    const std::string file = text::trim(us(e_file->text()));
    if (file.empty()) {
        ctx_.ui().inform(MessageKind::Message, str::TranscriptNoFileChosen);
        e_file->setFocus();
        return;
    }
    // The typed or chosen file is resolved with ResDir, the same directory the chooser starts in.
    // The name goes as typed, even empty.
    const coding::TranscriptImportRequest req{text::pathOrNameIn(ctx_.project().ResDir, file),
                                              us(cb_recording->currentText()), us(e_name->text())};
    const auto outcome =
        coding::importTranscript(ctx_.project(), req, media::readSubtitleCues, ctx_.ui()).outcome;
    // Only Imported closes the dialog. A bad name or a clash of coding files puts the cursor back
    // into the name; any other outcome leaves everything as it is.
    if (outcome == coding::TranscriptImportOutcome::Imported)
        accept();
    else if (outcome == coding::TranscriptImportOutcome::InvalidName ||
             outcome == coding::TranscriptImportOutcome::SameCodingFile)
        e_name->setFocus();
}

} // namespace torva::gui
