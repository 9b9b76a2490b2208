/*
 * Builds a chapter by copying its row, including the stage ids in order.
 */
#include "src/data/instances/ChapterInstance.h"

namespace Code::Data::GameplayData {

ChapterInstance::ChapterInstance(const ChapterData& row)
    : id(row.id), progress(row.progress), name(row.name), stages(row.stages) {}

}  // namespace Code::Data::GameplayData
