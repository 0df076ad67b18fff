#pragma once
// The document model's job runner (CAlignmentScheduler) and its image loader (CImageLoader) on plain
// std::thread workers, one per job or file of a wave, joined before the next: a race detector sees the start and the join of every job, which it does
// not for the QThreads they start otherwise (their end is signalled inside Qt). The class-layer
// and widget test programs install it under the race detector (register/ModelTestServices.cpp).
void InstallPlainThreadJobWaves();
