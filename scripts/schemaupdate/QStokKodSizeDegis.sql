IF EXISTS (SELECT * FROM syscolumns WHERE id = object_id(N'VERSIPDE') AND name = 'STOK_KODU' AND length = 15)
   OR NOT EXISTS (SELECT * FROM sysindexes WHERE name = 'PK_TEKPARCAX')
BEGIN
    SET NOCOUNT ON
    DECLARE @tablo sysname, @alan sysname, @tip sysname, @bos int, @ad sysname, @kisit char(2),
            @kumeli int, @tekil int, @istat int, @alanlar varchar(1000), @id int, @indid int, @sira int, @adet int
    -- stock code columns shorter than 18 characters
    CREATE TABLE #STOKKOD (TABLO_ID int NOT NULL, ALAN_ID smallint NOT NULL, TABLO sysname NOT NULL, ALAN sysname NOT NULL,
                           TIP sysname NOT NULL, BOS int NOT NULL)
    INSERT INTO #STOKKOD (TABLO_ID, ALAN_ID, TABLO, ALAN, TIP, BOS)
    SELECT o.id, c.colid, o.name, c.name, t.name, c.isnullable
    FROM sysobjects o
    INNER JOIN syscolumns c ON c.id = o.id
    INNER JOIN systypes t ON t.xusertype = c.xusertype
    WHERE o.xtype = 'U' AND t.name IN ('char', 'varchar') AND c.length < 18
      AND c.name IN ('STOK_KOD_NO', 'STOK_KODU', 'STOK_KOD', 'YENI_KOD', 'PARCA_NO')
    -- keys (TMPPK) and indexes and statistics (TMPIND) that hold one of them, with their columns in key
    -- order; statistics are only dropped, the server makes them again
    CREATE TABLE #TMPPK (TABLO sysname NOT NULL, AD sysname NOT NULL, KISIT char(2) NOT NULL, KUMELI int NOT NULL,
                         ALANLAR varchar(1000) NOT NULL)
    CREATE TABLE #TMPIND (TABLO sysname NOT NULL, AD sysname NOT NULL, KUMELI int NOT NULL, TEKIL int NOT NULL,
                          ISTAT int NOT NULL, ALANLAR varchar(1000) NOT NULL)
    DECLARE INDEKSLER CURSOR LOCAL STATIC FOR
        SELECT DISTINCT o.name, i.name, i.id, i.indid, ISNULL(INDEXPROPERTY(i.id, i.name, 'IsStatistics'), 0)
        FROM sysindexes i
        INNER JOIN sysobjects o ON o.id = i.id
        INNER JOIN sysindexkeys k ON k.id = i.id AND k.indid = i.indid
        INNER JOIN #STOKKOD s ON s.TABLO_ID = k.id AND s.ALAN_ID = k.colid
        WHERE i.indid BETWEEN 1 AND 254 AND ISNULL(INDEXPROPERTY(i.id, i.name, 'IsHypothetical'), 0) = 0
    OPEN INDEKSLER
    FETCH NEXT FROM INDEKSLER INTO @tablo, @ad, @id, @indid, @istat
    WHILE @@FETCH_STATUS = 0
    BEGIN
        SELECT @adet = COUNT(*) FROM sysindexkeys WHERE id = @id AND indid = @indid
        SET @alanlar = ''
        SET @sira = 1
        WHILE @sira <= @adet
        BEGIN
            SELECT @alanlar = @alanlar + CASE WHEN @sira > 1 THEN ', ' ELSE '' END + '[' + c.name + ']'
            FROM sysindexkeys k INNER JOIN syscolumns c ON c.id = k.id AND c.colid = k.colid
            WHERE k.id = @id AND k.indid = @indid AND k.keyno = @sira
            SET @sira = @sira + 1
        END
        SET @kumeli = CASE WHEN @indid = 1 THEN 1 ELSE 0 END
        SET @kisit = NULL
        SELECT @kisit = xtype FROM sysobjects WHERE name = @ad AND parent_obj = @id AND xtype IN ('PK', 'UQ')
        IF @kisit IS NOT NULL
            INSERT INTO #TMPPK (TABLO, AD, KISIT, KUMELI, ALANLAR) VALUES (@tablo, @ad, @kisit, @kumeli, @alanlar)
        ELSE
            INSERT INTO #TMPIND (TABLO, AD, KUMELI, TEKIL, ISTAT, ALANLAR)
            VALUES (@tablo, @ad, @kumeli, ISNULL(INDEXPROPERTY(@id, @ad, 'IsUnique'), 0), @istat, @alanlar)
        FETCH NEXT FROM INDEKSLER INTO @tablo, @ad, @id, @indid, @istat
    END
    CLOSE INDEKSLER
    DEALLOCATE INDEKSLER

    DECLARE DUSUR CURSOR LOCAL STATIC FOR
        SELECT TABLO, AD, CASE WHEN ISTAT = 1 THEN 'S' ELSE 'I' END FROM #TMPIND
        UNION ALL SELECT TABLO, AD, 'K' FROM #TMPPK
    OPEN DUSUR
    FETCH NEXT FROM DUSUR INTO @tablo, @ad, @kisit
    WHILE @@FETCH_STATUS = 0
    BEGIN
        IF @kisit = 'S'
            EXEC ('DROP STATISTICS [' + @tablo + '].[' + @ad + ']')
        ELSE IF @kisit = 'I'
            EXEC ('DROP INDEX [' + @tablo + '].[' + @ad + ']')
        ELSE
            EXEC ('ALTER TABLE [' + @tablo + '] DROP CONSTRAINT [' + @ad + ']')
        FETCH NEXT FROM DUSUR INTO @tablo, @ad, @kisit
    END
    CLOSE DUSUR
    DEALLOCATE DUSUR

    DECLARE GENISLET CURSOR LOCAL STATIC FOR SELECT TABLO, ALAN, TIP, BOS FROM #STOKKOD
    OPEN GENISLET
    FETCH NEXT FROM GENISLET INTO @tablo, @alan, @tip, @bos
    WHILE @@FETCH_STATUS = 0
    BEGIN
        EXEC ('ALTER TABLE [' + @tablo + '] ALTER COLUMN [' + @alan + '] ' + @tip + '(18) '
              + CASE WHEN @bos = 1 THEN 'NULL' ELSE 'NOT NULL' END)
        FETCH NEXT FROM GENISLET INTO @tablo, @alan, @tip, @bos
    END
    CLOSE GENISLET
    DEALLOCATE GENISLET

    DECLARE KUR CURSOR LOCAL STATIC FOR
        SELECT TABLO, AD, KISIT, KUMELI, 0, ALANLAR FROM #TMPPK
        UNION ALL SELECT TABLO, AD, 'I', KUMELI, TEKIL, ALANLAR FROM #TMPIND WHERE ISTAT = 0
        ORDER BY 4 DESC
    OPEN KUR
    FETCH NEXT FROM KUR INTO @tablo, @ad, @kisit, @kumeli, @tekil, @alanlar
    WHILE @@FETCH_STATUS = 0
    BEGIN
        IF @kisit = 'I'
            EXEC ('CREATE ' + CASE WHEN @tekil = 1 THEN 'UNIQUE ' ELSE '' END
                  + CASE WHEN @kumeli = 1 THEN 'CLUSTERED' ELSE 'NONCLUSTERED' END
                  + ' INDEX [' + @ad + '] ON [' + @tablo + '] (' + @alanlar + ')')
        ELSE
            EXEC ('ALTER TABLE [' + @tablo + '] ADD CONSTRAINT [' + @ad + '] '
                  + CASE WHEN @kisit = 'PK' THEN 'PRIMARY KEY ' ELSE 'UNIQUE ' END
                  + CASE WHEN @kumeli = 1 THEN 'CLUSTERED' ELSE 'NONCLUSTERED' END + ' (' + @alanlar + ')')
        FETCH NEXT FROM KUR INTO @tablo, @ad, @kisit, @kumeli, @tekil, @alanlar
    END
    CLOSE KUR
    DEALLOCATE KUR

    DROP TABLE #TMPIND
    DROP TABLE #TMPPK
    DROP TABLE #STOKKOD
END
