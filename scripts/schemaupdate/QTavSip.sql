if exists (select * from sysobjects where id = object_id(N'[dbo].[SP_SIPHAZIRLA]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_SIPHAZIRLA]
GO

-- Recommended order: every stock item of SIPMTRX whose stock in the warehouse
-- (all warehouses when @DEPO_KODU is NULL) plus what is still on open
-- purchase orders is below its minimum is ordered up to its maximum.
-- SIPONERI is filled anew and returned.
CREATE PROCEDURE SP_SIPHAZIRLA
  @DEPO_KODU TINYINT = NULL
AS
SET NOCOUNT ON
DELETE FROM SIPONERI
INSERT INTO SIPONERI (STOK_KOD_NO, ONERI)
SELECT m.STOK_KOD_NO, m.MAX_STOK - ISNULL(s.MIKTAR, 0) - ISNULL(a.MIKTAR, 0)
FROM SIPMTRX m
LEFT JOIN (SELECT STOK_KOD_NO, SUM(MIKTAR) AS MIKTAR FROM STOKMIK
           WHERE @DEPO_KODU IS NULL OR DEPO_KODU = @DEPO_KODU
           GROUP BY STOK_KOD_NO) s ON s.STOK_KOD_NO = m.STOK_KOD_NO
LEFT JOIN (SELECT d.STOK_KODU, SUM(ISNULL(d.MIKTAR, 0) - ISNULL(d.GELEN_MIKTAR, 0)) AS MIKTAR
           FROM ALSIPDET d INNER JOIN ALSIPMAS h ON h.SIP_NO = d.SIP_NO
           WHERE ISNULL(h.DURUM, '') <> 'K' AND ISNULL(d.MIKTAR, 0) > ISNULL(d.GELEN_MIKTAR, 0)
           GROUP BY d.STOK_KODU) a ON a.STOK_KODU = m.STOK_KOD_NO
WHERE ISNULL(s.MIKTAR, 0) + ISNULL(a.MIKTAR, 0) < m.MIN_STOK
  AND m.MAX_STOK > ISNULL(s.MIKTAR, 0) + ISNULL(a.MIKTAR, 0)
SELECT STOK_KOD_NO, ONERI FROM SIPONERI ORDER BY STOK_KOD_NO
GO
