#pragma once
// The run functions of the batch commands, one group per file.

#include "cli/cli.h"

namespace torva::cli {

// projects and coding
int runNewProject(CliContext& ctx, const Arguments& args);
int runOpenProject(CliContext& ctx, const Arguments& args);
int runCode(CliContext& ctx, const Arguments& args);
int runUncode(CliContext& ctx, const Arguments& args);
int runRebuildRegister(CliContext& ctx, const Arguments& args);

// memos
int runMemoAdd(CliContext& ctx, const Arguments& args);
int runMemoDelete(CliContext& ctx, const Arguments& args);
int runMemoList(CliContext& ctx, const Arguments& args);

// catalogues and retrieval
int runCatalogue(CliContext& ctx, const Arguments& args);
int runRetrieve(CliContext& ctx, const Arguments& args);

// code maintenance
int runDeleteCode(CliContext& ctx, const Arguments& args);
int runReplaceCode(CliContext& ctx, const Arguments& args);
int runMetacodeDefine(CliContext& ctx, const Arguments& args);
int runMetacodeApply(CliContext& ctx, const Arguments& args);
int runMetacodeUndo(CliContext& ctx, const Arguments& args);
int runMultipleCodes(CliContext& ctx, const Arguments& args);
int runRegisterDelete(CliContext& ctx, const Arguments& args);
int runRegisterReconstruct(CliContext& ctx, const Arguments& args);

// QCA
int runQcaTable(CliContext& ctx, const Arguments& args);
int runQcaConvert(CliContext& ctx, const Arguments& args);
int runQcaMinimise(CliContext& ctx, const Arguments& args);

// intercoder agreement
int runAgreement(CliContext& ctx, const Arguments& args);
// charts of result tables
int runChart(CliContext& ctx, const Arguments& args);
// version-7 conversion
int runConvertV7(CliContext& ctx, const Arguments& args);
// REFI-QDA exchange
int runExportQdpx(CliContext& ctx, const Arguments& args);
int runImportQdpx(CliContext& ctx, const Arguments& args);
// transcripts with time codes
int runImportTranscript(CliContext& ctx, const Arguments& args);
// code tables
int runTableDefine(CliContext& ctx, const Arguments& args);
int runTableAnalyse(CliContext& ctx, const Arguments& args);
// linkage analysis
int runLinkage(CliContext& ctx, const Arguments& args);
int runSpeakers(CliContext& ctx, const Arguments& args);
int runConstruct(CliContext& ctx, const Arguments& args);

} // namespace torva::cli
