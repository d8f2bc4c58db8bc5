#pragma once
// Blocks of DatabaseGuncelle702 that live in their own files.

namespace navirko {

class UpdateEngine;

// EXPERPAR.PARCA_NO widened to 25 characters, Experpar0 unique on
// (IS_EMRI_NO, PARCA_NO).
void ExpertPartsKey(UpdateEngine &engine);
// TEKPARCA.STOK_KOD_NO widened to 25 characters under its key TEKPARCA0.
void OfferPartsKey(UpdateEngine &engine);
// IPARCAYR.STOK_KOD_NO widened to 25 characters, IPARCAYR0 its clustered
// key with IPNO and MERBAY.
void PackagePartsKey(UpdateEngine &engine);

// The blocks whose failure the step reports with its own line and goes on.
// The unique constraint IX_ARAMAPER on ARAMAPER.
void CallKey(UpdateEngine &engine);
// QTavSip through the runner.
void OrderProposal(UpdateEngine &engine);
// The unique constraint IX_PLAKA on IKI_ARAC.
void SecondHandPlateKey(UpdateEngine &engine);
// PEROKU rebuilt by QPerokuNew for the barcode attendance reader.
void AttendanceReader(UpdateEngine &engine);

} // namespace navirko
