DELETE FROM GT
INSERT INTO GT (G_T, G, I, S, M, K, TG, TM) VALUES ('G', 1, 0, 0, 0, 0, 1, 0)
INSERT INTO GT (G_T, G, I, S, M, K, TG, TM) VALUES ('I', 0, 1, 0, 0, 0, 1, 0)
INSERT INTO GT (G_T, G, I, S, M, K, TG, TM) VALUES ('S', 0, 0, 1, 0, 0, 0, 0)
INSERT INTO GT (G_T, G, I, S, M, K, TG, TM) VALUES ('M', 0, 0, 0, 1, 0, 0, 1)
INSERT INTO GT (G_T, G, I, S, M, K, TG, TM) VALUES ('K', 0, 0, 0, 0, 1, 0, 1)
