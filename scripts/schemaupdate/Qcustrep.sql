IF EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'rb_item') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
BEGIN
    IF EXISTS (SELECT * FROM sysindexes WHERE id = object_id(N'rb_item') AND name = 'item_id_idx2')
        DROP INDEX rb_item.item_id_idx2
    IF EXISTS (SELECT * FROM sysobjects WHERE name = 'item_id_idx' AND parent_obj = object_id(N'rb_item'))
        ALTER TABLE rb_item DROP CONSTRAINT item_id_idx
    ELSE IF EXISTS (SELECT * FROM sysindexes WHERE id = object_id(N'rb_item') AND name = 'item_id_idx')
        DROP INDEX rb_item.item_id_idx
    ALTER TABLE rb_item ADD CONSTRAINT item_id_idx UNIQUE NONCLUSTERED (ITEM_ID)
END
