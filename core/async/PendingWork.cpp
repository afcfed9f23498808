/*
 * Each object, copies included, adds one to an atomic count until its destruction; assignment
 * changes nothing.
 */
#include "core/async/PendingWork.h"

#include <atomic>

namespace pelluna {
namespace {

std::atomic<int> count = 0;

}  // namespace

PendingWork::PendingWork() { ++count; }
PendingWork::PendingWork(const PendingWork&) : PendingWork() {}
PendingWork::~PendingWork() { --count; }

int PendingWork::Count() { return count; }

}  // namespace pelluna
