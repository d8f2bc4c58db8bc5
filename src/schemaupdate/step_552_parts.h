#pragma once
// Blocks of DatabaseGuncelle552 that live in their own files.
namespace navirko {

class UpdateEngine;

// Vehicle order payments, model features and their definitions, which
// the order and feature columns of both dealer-network blocks extend.
void CreateOrderAndFeatureTables(UpdateEngine &engine);
// The parts, claims and model blocks of editions 3 and 12.
void Step552Editions3And12(UpdateEngine &engine);
// Makes ISEAYRIN's key Iseayrin0 unique, or reports the work order lines
// that share a line number.
void Step552IseayrinKey(UpdateEngine &engine);
// Edition 6: warehouse columns of STOK and their movement triggers.
void Step552Edition6(UpdateEngine &engine);

} // namespace navirko
