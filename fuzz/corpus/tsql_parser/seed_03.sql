if not exists (select * from dbo.sysobjects where name=:tname)
begin 
CREATE TABLE
KORAL
(
	[VERSION] [varchar] (10) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[DATA] [image] NULL
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
end