#pragma once
// The run functions of the batch commands, one group per file.

#include "cli/cli.h"

namespace torva::cli {

// projects and coding
int runNewProject(CliContext& ctx, const std::vector<std::string>& args);
int runOpenProject(CliContext& ctx, const std::vector<std::string>& args);
int runCode(CliContext& ctx, const std::vector<std::string>& args);
int runUncode(CliContext& ctx, const std::vector<std::string>& args);
int runRebuildRegister(CliContext& ctx, const std::vector<std::string>& args);

// memos
int runMemoAdd(CliContext& ctx, const std::vector<std::string>& args);
int runMemoDelete(CliContext& ctx, const std::vector<std::string>& args);
int runMemoList(CliContext& ctx, const std::vector<std::string>& args);

// catalogues and retrieval
int runCatalogue(CliContext& ctx, const std::vector<std::string>& args);
int runRetrieve(CliContext& ctx, const std::vector<std::string>& args);

// code maintenance
int runDeleteCode(CliContext& ctx, const std::vector<std::string>& args);
int runReplaceCode(CliContext& ctx, const std::vector<std::string>& args);
int runMetacodeDefine(CliContext& ctx, const std::vector<std::string>& args);
int runMetacodeApply(CliContext& ctx, const std::vector<std::string>& args);
int runMetacodeUndo(CliContext& ctx, const std::vector<std::string>& args);
int runMultipleCodes(CliContext& ctx, const std::vector<std::string>& args);
int runRegisterDelete(CliContext& ctx, const std::vector<std::string>& args);
int runRegisterReconstruct(CliContext& ctx, const std::vector<std::string>& args);

// QCA
int runQcaTable(CliContext& ctx, const std::vector<std::string>& args);
int runQcaConvert(CliContext& ctx, const std::vector<std::string>& args);
int runQcaMinimise(CliContext& ctx, const std::vector<std::string>& args);

// intercoder agreement
int runAgreement(CliContext& ctx, const std::vector<std::string>& args);
// version-7 conversion
int runConvertV7(CliContext& ctx, const std::vector<std::string>& args);
// REFI-QDA exchange
int runExportQdpx(CliContext& ctx, const std::vector<std::string>& args);
int runImportQdpx(CliContext& ctx, const std::vector<std::string>& args);
// code tables
int runTableDefine(CliContext& ctx, const std::vector<std::string>& args);
int runTableAnalyse(CliContext& ctx, const std::vector<std::string>& args);
// linkage analysis
int runLinkage(CliContext& ctx, const std::vector<std::string>& args);
int runSpeakers(CliContext& ctx, const std::vector<std::string>& args);
int runConstruct(CliContext& ctx, const std::vector<std::string>& args);

} // namespace torva::cli
